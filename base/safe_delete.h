// Deleting an owned window, dialog or sheet object and forgetting it.
#pragma once

// Deletes the object (through its virtual destructor) and sets the owner's
// pointer to null; nothing for a null pointer.
template <class T>
void SafeDelete(T*& p) {
  delete p;
  p = nullptr;
}
