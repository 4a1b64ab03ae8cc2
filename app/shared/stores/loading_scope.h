#pragma once

// Holds an owner's busy flag up for as long as the scope lives: raised at its start, lowered
// at its end, also when the scope ends by an exception, which passes on unchanged. The owner is
// any object with `setIsLoading(bool)` (a form controller, a LoadingStore) that outlives the
// scope; not for coroutines, whose owner may be gone when they resume.
template <class Owner>
class LoadingScope {
public:
    explicit LoadingScope(Owner& owner) : owner_(owner) { owner_.setIsLoading(true); }
    ~LoadingScope() { owner_.setIsLoading(false); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    Owner& owner_;
};
