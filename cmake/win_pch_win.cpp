// The translation unit that makes the libraries' shared precompiled system
// headers (cmake/quorvane.cmake).
