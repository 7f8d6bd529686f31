#include "cli/JsonObject.h"

#include "cli/NumberText.h"

#include <cstdio>

void JsonObject::add(std::string_view key, double value) {
    addRaw(key, NumberText::formatNumber(value));
}

void JsonObject::add(std::string_view key, int value) {
    addRaw(key, std::to_string(value));
}

void JsonObject::add(std::string_view key, std::string_view text) {
    addRaw(key, quote(text));
}

void JsonObject::add(std::string_view key, const std::vector<double>& values) {
    std::string json = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            json += ", ";
        NumberText::appendNumber(json, values[i]);
    }
    addRaw(key, json + "]");
}

void JsonObject::add(std::string_view key, const std::vector<bool>& values) {
    std::string json = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            json += ", ";
        json += values[i] ? "true" : "false";
    }
    addRaw(key, json + "]");
}

void JsonObject::addRaw(std::string_view key, const std::string& json) {
    m_members.push_back(quote(key) + ": " + json);
}

std::string JsonObject::text() const {
    std::string text = "{\n";
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        text += "  " + m_members[i];
        text += i + 1 < m_members.size() ? ",\n" : "\n";
    }
    return text + "}\n";
}

std::string JsonObject::quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}
