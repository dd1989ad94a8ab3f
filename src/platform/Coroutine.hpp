#pragma once
// The coroutine names the frame tasks use, from <coroutine> where the standard library has it
// and from <experimental/coroutine> where it does not yet (libc++ 13, which the WebAssembly
// build compiles against); clang 14 accepts either.
#if __has_include(<coroutine>)
#include <coroutine>
namespace nocturo::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace nocturo::coro
#else
#include <experimental/coroutine>
namespace nocturo::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace nocturo::coro
#endif
