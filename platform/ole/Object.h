#pragma once
// Reference-counted objects: an intrusive count in the object and Ref<T>, the one
// owning pointer. Raw pointers never own; a Ref adds a reference and drops it again.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace ole {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void AddRef() const noexcept { m_refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() const noexcept;
    [[nodiscard]] int32_t RefCount() const noexcept { return m_refs.load(std::memory_order_relaxed); }

    // Objects alive in the process, so tests can prove that nothing leaked.
    [[nodiscard]] static int64_t LiveCount() noexcept;

protected:
    Object() noexcept;
    virtual ~Object();

private:
    mutable std::atomic<int32_t> m_refs{0};
};

template <class T> class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // Takes a new reference to p (which may already be owned by other Refs).
    explicit Ref(T* p) noexcept : m_p(p) {
        if (m_p) m_p->AddRef();
    }
    Ref(const Ref& other) noexcept : Ref(other.m_p) {}
    Ref(Ref&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
    noexcept : Ref(other.Get()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(Ref<U>&& other)
    noexcept : m_p(other.Detach()) {}
    ~Ref() {
        if (m_p) m_p->Release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_p, other.m_p);
        return *this;
    }

    [[nodiscard]] T* Get() const noexcept { return m_p; }
    T* operator->() const noexcept { return m_p; }
    T& operator*() const noexcept { return *m_p; }
    explicit operator bool() const noexcept { return m_p != nullptr; }
    // Hands the reference to the caller, who must Release it.
    [[nodiscard]] T* Detach() noexcept { return std::exchange(m_p, nullptr); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.m_p == b.m_p; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.m_p == nullptr; }

private:
    T* m_p = nullptr;
};

template <class T, class... A> [[nodiscard]] Ref<T> MakeRef(A&&... args) {
    return Ref<T>(new T(std::forward<A>(args)...));
}

// A checked downcast: null when the object is not a T.
template <class T, class U> [[nodiscard]] Ref<T> RefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.Get()));
}

} // namespace ole
