#pragma once

// The coroutine types that tasks are built on. Some standard libraries still keep them under their provisional name,
// so the engine names them once, here.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace korvel {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_never;
#else
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_never;
#endif

}  // namespace korvel
