#pragma once

#include "calcstate/SavedChoice.h"

#include <functional>
#include <map>
#include <vector>

/// Tells every open tax check and package window the standing choices another window has just
/// saved, so that no window works with (or writes back) a value the record no longer holds.
/// Each window listens from its load to its close; the one that saved is not told again.
class StandingChoicesBroadcast {
public:
    using Listener = std::function<void(const std::vector<SavedChoice>&)>;

    /// Starts telling a listener; the number to stop it with.
    int listen(Listener listener) {
        m_listeners.emplace(++m_lastId, std::move(listener));
        return m_lastId;
    }
    void stopListening(int id) { m_listeners.erase(id); }

    /// Tells every listener but `from` the choices saved. A listener that stops listening
    /// while the others are told (its window closed) is told nothing more.
    void announce(const std::vector<SavedChoice>& saved, int from) {
        std::vector<int> ids;
        for (const auto& entry : m_listeners)
            ids.push_back(entry.first);
        for (int id : ids) {
            if (id == from)
                continue;
            const auto found = m_listeners.find(id);
            if (found != m_listeners.end()) {
                const Listener listener = found->second; // it may stop listening while it runs
                listener(saved);
            }
        }
    }

private:
    std::map<int, Listener> m_listeners;
    int m_lastId = 0;
};
