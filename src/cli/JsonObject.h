#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One JSON object written key by key, in order, one key a line.
class JsonObject {
public:
    void add(std::string_view key, double value);
    void add(std::string_view key, int value);
    void add(std::string_view key, std::string_view text);
    void add(std::string_view key, const char* text) { add(key, std::string_view(text)); }
    void add(std::string_view key, const std::vector<double>& values);
    void add(std::string_view key, const std::vector<bool>& values);

    /// The object's text with a final newline.
    std::string text() const;

    /// A JSON string literal of a text (quotes and escapes).
    static std::string quote(std::string_view text);

private:
    void addRaw(std::string_view key, const std::string& json);

    std::vector<std::string> m_members;
};
