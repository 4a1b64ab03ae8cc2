#pragma once

#include <cstddef>
#include <memory>
#include <new>

// The allocator of a tree's node lists. A fiscal document is mostly text fields, each holding
// its text in a list of one node, so a long document allocates and frees tens of thousands of
// one-node blocks: the thread that frees them keeps up to a bound of them for its next tree,
// which takes them back without the general allocator. Longer lists are allocated as usual.
template <typename T>
class XmlNodeAllocator {
public:
    using value_type = T;

    XmlNodeAllocator() = default;
    template <typename U>
    XmlNodeAllocator(const XmlNodeAllocator<U>&) {}

    T* allocate(std::size_t n) {
        static_assert(sizeof(T) >= sizeof(Block) && alignof(T) >= alignof(Block));
        if (n != 1)
            return std::allocator<T>().allocate(n);
        Kept& kept = keptBlocks();
        if (!kept.first)
            return static_cast<T*>(::operator new(sizeof(T)));
        Block* block = kept.first;
        kept.first = block->next;
        --kept.count;
        return reinterpret_cast<T*>(block);
    }

    void deallocate(T* p, std::size_t n) {
        if (n != 1)
            return std::allocator<T>().deallocate(p, n);
        Kept& kept = keptBlocks();
        if (kept.count >= kMaxKept)
            return ::operator delete(p);
        kept.first = ::new (static_cast<void*>(p)) Block{kept.first};
        ++kept.count;
    }

    template <typename U>
    bool operator==(const XmlNodeAllocator<U>&) const {
        return true;
    }

private:
    struct Block {
        Block* next;
    };
    struct Kept {
        Block* first = nullptr;
        std::size_t count = 0;
        ~Kept() {
            while (first) {
                Block* next = first->next;
                ::operator delete(first);
                first = next;
            }
        }
    };

    // About what the longest document takes: a few megabytes kept at most per thread.
    static constexpr std::size_t kMaxKept = 1 << 15;

    static Kept& keptBlocks() {
        thread_local Kept kept;
        return kept;
    }
};
