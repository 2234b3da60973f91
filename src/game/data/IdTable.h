#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qel {

/// A list indexed by ghost, hauntable or power id. An entry that was never set reads as 0 or false.
template <class T>
class IdTable {
public:
    IdTable() = default;
    explicit IdTable(std::vector<T> entries) : _entries(std::move(entries)) {}

    T operator[](int id) const { return id >= 0 && id < size() ? T(_entries[id]) : T(); }

    void set(int id, T value) {
        if (id >= size())
            _entries.resize(static_cast<std::size_t>(id) + 1);
        _entries.at(id) = value;
    }

    void increment(int id) { set(id, (*this)[id] + 1); }

    /// One more than the highest id ever set.
    int size() const { return static_cast<int>(_entries.size()); }

    const std::vector<T>& entries() const { return _entries; }

    bool operator==(const IdTable&) const = default;

private:
    std::vector<T> _entries;
};

using FlagTable = IdTable<bool>;
using UsageTable = IdTable<int>;

} // namespace qel
