// The translation unit of a target that only compiles a shared precompiled header
// (cmake/BuildSpeed.cmake).
