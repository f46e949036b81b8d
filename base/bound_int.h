// A field of a record that a control is bound to, of any integral width:
// read and written at exactly its own width, so that a check box bound to
// a byte never touches the bytes beside it.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

struct cBoundInt {
  template <class T>
  static cBoundInt Of(T* p) {
    static_assert(std::is_integral<T>::value && !std::is_same<T, bool>::value && sizeof(T) <= 4,
                  "a bound integer of 1, 2 or 4 bytes");
    return cBoundInt{p, static_cast<int>(sizeof(T)), std::is_signed<T>::value};
  }

  bool IsSet() const { return p != nullptr; }

  // The value, sign-extended as its type is; 0 when unbound.
  int64_t Get() const {
    if (p == nullptr) return 0;
    switch (nBytes) {
      case 1:
        return bSigned ? static_cast<int64_t>(Load<int8_t>()) : Load<uint8_t>();
      case 2:
        return bSigned ? static_cast<int64_t>(Load<int16_t>()) : Load<uint16_t>();
      case 4:
        return bSigned ? static_cast<int64_t>(Load<int32_t>()) : Load<uint32_t>();
    }
    return 0;
  }

  // Stores the value cut to the field's width; nothing when unbound.
  void Set(int64_t n) const {
    if (p == nullptr) return;
    switch (nBytes) {
      case 1:
        Store(static_cast<uint8_t>(n));
        break;
      case 2:
        Store(static_cast<uint16_t>(n));
        break;
      case 4:
        Store(static_cast<uint32_t>(n));
        break;
    }
  }

  void* p = nullptr;
  int nBytes = 0;
  bool bSigned = false;

 private:
  template <class U>
  U Load() const {
    U u;
    std::memcpy(&u, p, sizeof(U));
    return u;
  }
  template <class U>
  void Store(U u) const {
    std::memcpy(p, &u, sizeof(U));
  }
};
