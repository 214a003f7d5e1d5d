#pragma once

// Code run before the model's arithmetic (the text engine drawing the
// read-outs, for one) may leave the upper halves of the processor's vector
// registers in use. The SSE instructions the program is compiled to then
// wait on those halves: white light's sums ran four times slower here for
// it, until they were cleared. Clearing them changes no value: the
// program's own arithmetic uses the lower halves only, and no caller keeps
// anything in the upper ones across a call. Nothing where the processor
// has no such halves.
namespace optics {

inline void clearUpperVectorHalves() {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) asm volatile("vzeroupper");
#endif
}

}  // namespace optics
