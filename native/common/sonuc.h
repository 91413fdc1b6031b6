// A value or the reason there is none. Every fallible function of the program returns one of
// these instead of throwing; the command layer turns the reason into the user's message.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace kolvex::common {

template <class E>
struct Basarisiz {
  E hata;
};
template <class E>
Basarisiz(E) -> Basarisiz<E>;
Basarisiz(const char*)->Basarisiz<std::string>;

template <class T, class E = std::string>
class [[nodiscard]] Sonuc {
 public:
  Sonuc(T deger) : v_(std::in_place_index<0>, std::move(deger)) {}
  template <class F>
  Sonuc(Basarisiz<F> b) : v_(std::in_place_index<1>, E(std::move(b.hata))) {}

  bool basarili() const { return v_.index() == 0; }
  explicit operator bool() const { return basarili(); }

  T& operator*() & { return std::get<0>(v_); }
  const T& operator*() const& { return std::get<0>(v_); }
  T&& operator*() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &std::get<0>(v_); }
  const T* operator->() const { return &std::get<0>(v_); }

  const E& hata() const& { return std::get<1>(v_); }
  E&& hata() && { return std::get<1>(std::move(v_)); }

 private:
  std::variant<T, E> v_;
};

template <class E>
class [[nodiscard]] Sonuc<void, E> {
 public:
  Sonuc() = default;
  template <class F>
  Sonuc(Basarisiz<F> b) : hata_(E(std::move(b.hata))), var_(true) {}

  bool basarili() const { return !var_; }
  explicit operator bool() const { return basarili(); }
  const E& hata() const& { return hata_; }
  E&& hata() && { return std::move(hata_); }

 private:
  E hata_{};
  bool var_ = false;
};

}  // namespace kolvex::common
