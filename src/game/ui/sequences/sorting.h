#pragma once

#include "engine/base/errors.h"
#include "game/prelude.h"
#include "game/ui/sequences/generator.h"

#include <functional>
#include <span>
#include <vector>

namespace game {

/// Up to this many elements are sorted by `BubbleSort`, more by `QuickSort`.
inline constexpr size_t MaxBubbleSortSize = 100;

/// Keeps equal elements in their order.
template <class T, class Less>
void BubbleSort(std::vector<T>& elements, Less less) {
    for (ptrdiff_t bound = std::ssize(elements) - 1; bound >= 1;) {
        ptrdiff_t lastExchange = 0;
        for (ptrdiff_t i = 0; i < bound; ++i) {
            if (less(elements[i + 1], elements[i])) {
                std::swap(elements[i], elements[i + 1]);
                lastExchange = i;
            }
        }
        bound = lastExchange;
    }
}

/// Sorts from `left` to `right`, both included. It stays within them whatever `less` answers.
template <class T, class Less>
void QuickSort(std::vector<T>& elements, ptrdiff_t left, ptrdiff_t right, Less less) {
    if (left >= right)
        return;
    const T pivot = elements[(left + right) / 2];
    ptrdiff_t i = left;
    ptrdiff_t j = right;
    while (i <= j) {
        while (i < right && less(elements[i], pivot))
            ++i;
        while (j > left && less(pivot, elements[j]))
            --j;
        if (i <= j)
            std::swap(elements[i++], elements[j--]);
    }
    QuickSort(elements, left, j, less);
    QuickSort(elements, i, right, less);
}

/// Hands out elements least first, paying for each only when it is asked for.
template <class T>
class SortingHeap {
public:
    /// What reads it.
    using SelfEnumerator = Generator<T>;

    SortingHeap(std::vector<T> data, std::function<bool(const T&, const T&)> less)
        : elements(std::move(data)), less(std::move(less)) {
        Refill();
    }

    bool IsEmpty() const { return size == 0; }

    const T& Peek() const {
        if (IsEmpty())
            throw Error("The heap is empty");
        return elements.front();
    }

    T Pop() {
        const T top = Peek();
        std::swap(elements.front(), elements[--size]);
        SiftDown(0);
        return top;
    }

    /// Puts back what has been taken, which was kept behind the heap all along.
    void Refill() {
        size = elements.size();
        Heapify();
    }

    /// Hands out the least element while it stands first, and takes it off only when the next is asked for: so
    /// a second reading goes on from the element that the first showed last. It shares the heap with every other.
    static SelfEnumerator GetEnumerator(std::shared_ptr<SortingHeap> heap) {
        while (!heap->IsEmpty()) {
            co_yield heap->Peek();
            if (!heap->IsEmpty())
                heap->Pop();
        }
    }

private:
    void Heapify() {
        for (size_t node = size / 2 + 1; node-- > 0;)
            SiftDown(node);
    }

    void SiftDown(size_t node) {
        size_t best = node;
        for (const size_t child : {2 * node + 1, 2 * node + 2})
            if (child < size && less(elements[child], elements[best]))
                best = child;
        if (best != node) {
            std::swap(elements[node], elements[best]);
            SiftDown(best);
        }
    }

    std::vector<T> elements;
    std::function<bool(const T&, const T&)> less;
    size_t size = 0;
};

/// A value that is ordered by a key.
template <class Value, class Key, class Comparer = std::compare_three_way>
struct SortingPair {
    Key key;
    Value value;
    Comparer comparer{};

    auto CompareTo(const SortingPair& other) const { return comparer(key, other.key); }
};

} // namespace game
