#pragma once

#include "engine/base/boxed.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "game/ui/sequences/generator.h"
#include "game/ui/sequences/sorting.h"

#include <ranges>
#include <set>

namespace game {

/// Queries that forgive: an absent source is logged and counts as empty, and picking from nothing gives a default.
///
///     const Rim rim = From(rims).First([](const Rim& each) { return each.id == 3; });
///
/// Where neither matters, use the standard ranges instead.
namespace LinqExtensions {

/// A range that reads its source anew on every pass, and only as far as it is walked.
template <class T>
class Query {
public:
    using Pass = std::function<Generator<T>()>;

    /// An absent one.
    Query() = default;
    explicit Query(Pass pass) : pass(std::make_shared<const Pass>(std::move(pass))) {}

    Generator<T> begin() const {
        Generator<T> values = Open();
        values.Step();
        return values;
    }
    std::default_sentinel_t end() const { return {}; }

    // Lazy operators. A function may take the element's position in the source as a second argument.

    template <class Function>
    auto Select(Function function) const {
        using Result = std::remove_cvref_t<decltype(Call(function, std::declval<const T&>(), 0))>;
        return Query<Result>([self = *this, function]() -> Generator<Result> {
            for (int position = 0; const T& element : self)
                co_yield Call(function, element, position++);
        });
    }

    Query Where(auto predicate) const {
        return Query([self = *this, predicate]() -> Generator<T> {
            for (int position = 0; const T& element : self)
                if (Call(predicate, element, position++))
                    co_yield element;
        });
    }

    template <class Selector, class Result = std::ranges::range_value_t<std::invoke_result_t<Selector, const T&>>>
    Query<Result> SelectMany(Selector selector) const {
        return Query<Result>([self = *this, selector]() -> Generator<Result> {
            for (const T& element : self)
                for (const Result& inner : std::invoke(selector, element))
                    co_yield inner;
        });
    }

    Query TakeWhile(auto predicate) const {
        return Query([self = *this, predicate]() -> Generator<T> {
            for (int position = 0; const T& element : self) {
                if (!Call(predicate, element, position++))
                    break;
                co_yield element;
            }
        });
    }

    Query SkipWhile(auto predicate) const {
        return Query([self = *this, predicate]() -> Generator<T> {
            bool skipping = true;
            for (int position = 0; const T& element : self)
                if (!(skipping = skipping && Call(predicate, element, position++)))
                    co_yield element;
        });
    }

    /// A negative count takes all.
    Query Take(int count) const {
        return TakeWhile([count](const T&, int position) { return position != count; });
    }

    /// A negative count skips one.
    Query Skip(int count) const {
        if (count == 0)
            return *this;
        return Query([self = *this, count] { return SkipIterator(self, count); });
    }

    /// One after the other; nothing is left out.
    Query Union(Query other) const {
        return Query([self = *this, other]() -> Generator<T> {
            for (const Query& source : {self, other})
                for (const T& element : source)
                    co_yield element;
        });
    }

    Query Union(T value) const {
        return Union(Query([value]() -> Generator<T> { co_yield value; }));
    }

    template <class Other, class Selector, class Result = std::invoke_result_t<Selector, const T&, const Other&>>
    Query<Result> Zip(Query<Other> other, Selector selector) const {
        return Query<Result>([self = *this, other, selector]() -> Generator<Result> {
            Generator<T> left = self.Open();
            Generator<Other> right = other.Open();
            while (left.Step() && right.Step())
                co_yield selector(*left, *right);
        });
    }

    template <class Inner, class Selector, class Result = std::invoke_result_t<Selector, const T&, const Inner&>>
    Query<Result> Join(Query<Inner> inner, auto outerKey, auto innerKey, Selector resultSelector) const {
        return Query<Result>([=, self = *this]() -> Generator<Result> {
            const std::vector<Inner> inners = inner.ToList();
            for (const T& element : self.ToList())
                for (const Inner& match : inners)
                    if (std::invoke(innerKey, match) == std::invoke(outerKey, element))
                        co_yield resultSelector(element, match);
        });
    }

    /// The first element with each key.
    template <class Selector>
    Query DistinctBy(Selector keySelector) const {
        return Query([self = *this, keySelector]() -> Generator<T> {
            std::set<KeyOf<Selector>> seen;
            for (const T& element : self)
                if (seen.insert(std::invoke(keySelector, element)).second)
                    co_yield element;
        });
    }

    Query DoLazy(auto action) const {
        return Where([action](const T& element) { return action(element), true; });
    }

    /// Of boxes, those that hold a `U`.
    template <class U>
    Query<U> OfType() const {
        return Where(&Boxed::Is<U>).template Cast<U>();
    }

    /// Unboxes; a box with anything else fails the pass when it is reached.
    template <class U>
    Query<U> Cast() const {
        if constexpr (std::same_as<T, U>)
            return *this;
        else
            return Query<U>([self = *this] { return CastIterator<U>(self); });
    }

    // Sorting. By heap, the order is worked out only as far as it is read, and what has been read is used up.

    Query SortBy(auto less, bool byHeap = false) const { return SortInternal(less, false, byHeap); }
    Query SortByDescending(auto less, bool byHeap = false) const { return SortInternal(less, true, byHeap); }

    // Eager operators

    void Do(auto action) const {
        for (int position = 0; const T& element : *this)
            Call(action, element, position++);
    }

    std::vector<T> ToList() const {
        std::vector<T> list;
        Do([&](const T& element) { list.push_back(element); });
        return list;
    }

    std::vector<T> Reverse() const {
        std::vector<T> list = ToList();
        std::ranges::reverse(list);
        return list;
    }

    /// In the order in which the keys first appear.
    template <class Selector>
    auto GroupBy(Selector selector) const {
        OrderedMap<KeyOf<Selector>, std::vector<T>> groups;
        Do([&](const T& element) { groups[std::invoke(selector, element)].push_back(element); });
        return groups;
    }

    /// A repeated key is an error.
    template <class Key, class Value>
    auto ToDictionary(Key key, Value value) const {
        std::map<KeyOf<Key>, KeyOf<Value>> dictionary;
        for (const T& element : *this)
            if (!dictionary.emplace(std::invoke(key, element), std::invoke(value, element)).second)
                throw Error("An element with the same key has already been added");
        return dictionary;
    }

    /// Folds the elements into the first one.
    T Aggregate(auto aggregator) const {
        std::optional<T> folded;
        Do([&](const T& element) { folded = folded ? aggregator(*folded, element) : element; });
        return folded.value_or(T());
    }

    /// Whole numbers wrap around.
    template <class Selector = std::identity,
              class Number = std::remove_cvref_t<std::invoke_result_t<Selector, const T&>>>
    Number Sum(Selector summator = {}) const {
        return Select(summator).Aggregate([](Number a, Number b) {
            if constexpr (std::integral<Number>)
                return static_cast<Number>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
            else
                return a + b;
        });
    }

    // These give the element, not its key. Absent elements are passed over, and a tie goes to the earlier one.
    template <class Selector = std::identity>
    T Max(Selector selector = {}) const {
        return Best(selector, std::greater());
    }
    template <class Selector = std::identity>
    T Min(Selector selector = {}) const {
        return Best(selector, std::less());
    }

    int Count() const { return knownCount ? knownCount() : static_cast<int>(std::ranges::distance(*this)); }
    int Count(auto checker) const { return Where(checker).Count(); }

    bool Any() const { return begin() != end(); }
    bool Any(auto predicate) const { return Where(predicate).Any(); }
    /// False for an absent source.
    bool All(auto predicate) const { return !Any(std::not_fn(predicate)) && pass; }
    bool Contains(const T& value) const {
        return Any([&](const T& element) { return element == value; });
    }
    bool Intersaction(const Query& other) const {
        return pass && other.pass && Any([&](const T& element) { return other.Contains(element); });
    }

    T FirstOrDefault() const {
        const Generator<T> first = begin();
        return first == end() ? T() : *first;
    }
    T FirstOrDefault(auto predicate) const { return Where(predicate).FirstOrDefault(); }
    T First(auto... predicate) const { return FirstOrDefault(predicate...); }

    T LastOrDefault() const {
        return Aggregate([](const T&, const T& later) { return later; });
    }
    T LastOrDefault(auto predicate) const { return Where(predicate).LastOrDefault(); }
    T Last(auto... predicate) const { return LastOrDefault(predicate...); }

    /// The one way of picking that fails.
    T ElementAt(int index) const {
        if (!pass)
            throw NullReference("source");
        if (index >= 0)
            for (const T& element : Skip(index))
                return element;
        throw std::out_of_range("index");
    }

    T EngineRandomElement() const {
        const int count = pass ? Count() : 0;
        return count == 0 ? T() : ElementAt(Random::Shared().Range(0, count));
    }

    /// Refers to a range that has a name, and keeps one that has none.
    template <std::ranges::input_range Range>
    static Query Over(Range&& range) {
        const auto view = std::make_shared<std::views::all_t<Range>>(std::views::all(std::forward<Range>(range)));
        Query query([view]() -> Generator<T> {
            for (const T& element : *view)
                co_yield element;
        });
        if constexpr (std::ranges::sized_range<Range>)
            query.knownCount = [view] { return static_cast<int>(std::ranges::size(*view)); };
        return query;
    }

private:
    // The first element is read even when the count is negative, and counts as one skipped.
    static Generator<T> SkipIterator(Query source, int count) {
        int skipped = 0;
        for (const T& element : source)
            if (++skipped > std::max(count, 1))
                co_yield element;
    }

    template <class U>
    static Generator<U> CastIterator(Query source) {
        for (const T& element : source)
            co_yield std::invoke(&Boxed::Get<U>, element);
    }

    Query SortInternal(auto less, bool descending, bool heap) const {
        return descending ? Sorted([less](const T& a, const T& b) { return less(b, a); }, heap) : Sorted(less, heap);
    }

    Query Sorted(auto less, bool heap) const {
        std::vector<T> elements = ToList();
        if (heap) {
            return Query([sorted = std::make_shared<SortingHeap<T>>(std::move(elements), less)] {
                return SortingHeap<T>::GetEnumerator(sorted);
            });
        }
        if (elements.size() > MaxBubbleSortSize)
            QuickSort(elements, 0, std::ssize(elements) - 1, less);
        else
            BubbleSort(elements, less);
        return Over(std::move(elements));
    }

    template <class>
    friend class Query;

    template <class Selector>
    using KeyOf = std::remove_cvref_t<std::invoke_result_t<Selector, const T&>>;

    template <class Function>
    static decltype(auto) Call(const Function& function, const T& element, int position) {
        if constexpr (std::invocable<const Function&, const T&>)
            return std::invoke(function, element);
        else
            return std::invoke(function, element, position);
    }

    Generator<T> Open() const { return Run(pass); }

    /// Holds on to `pass`, in whose captures the values' coroutine lives.
    static Generator<T> Run(std::shared_ptr<const Pass> pass) {
        if (!pass) {
            LogError("Enumerable is null.");
            co_return;
        }
        for (Generator<T> values = (*pass)(); values.Step();)
            co_yield *values;
    }

    T Best(auto selector, auto isBetter) const {
        const auto isPresent = [](const T& element) {
            if constexpr (std::is_arithmetic_v<T> || !std::constructible_from<bool, T>)
                return true;
            else
                return static_cast<bool>(element);
        };
        return Where(isPresent).Aggregate([&](const T& best, const T& element) {
            return isBetter(std::invoke(selector, element), std::invoke(selector, best)) ? element : best;
        });
    }

    std::shared_ptr<const Pass> pass; ///< null when absent
    std::function<int()> knownCount;
};

template <std::ranges::input_range Range>
auto From(Range&& range) {
    return Query<std::ranges::range_value_t<Range>>::Over(std::forward<Range>(range));
}

/// From a pointer to a range or an optional one, which may be absent.
template <class Nullable>
    requires(!std::ranges::range<Nullable>)
auto From(const Nullable& source) {
    return source ? From(*source) : decltype(From(*source))();
}

/// From 0 to `count` - 1.
inline Query<int> Range(int count) {
    return From(std::views::iota(0, std::max(count, 0)));
}

template <class T>
Query<T> Empty() {
    return From(std::vector<T>());
}

} // namespace LinqExtensions

} // namespace game
