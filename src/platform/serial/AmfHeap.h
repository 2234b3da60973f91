#pragma once

#include <memory>
#include <vector>

namespace qel::amf {

/// The one owner of records that point at each other with plain pointers. They keep their addresses
/// when the heap is moved, and all go with it.
class Heap {
public:
    Heap() = default;
    Heap(Heap&&) = default;
    Heap& operator=(Heap&&) = default;

    template <class T>
    T* add(T record) {
        auto owned = std::make_shared<T>(std::move(record));
        adopt(owned);
        return owned.get();
    }

    void adopt(std::shared_ptr<void> record) { _records.push_back(std::move(record)); }

private:
    std::vector<std::shared_ptr<void>> _records;
};

} // namespace qel::amf
