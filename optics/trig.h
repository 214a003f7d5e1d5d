#pragma once

// The model's own sine and cosine, so that its numbers do not depend on the
// C library it is linked with: each is a fixed sequence of IEEE-754 double
// operations, and gives the same bits on every system that rounds them as
// the standard says (glibc's and the Windows runtime's functions differ in
// the last bit of a few results). Accurate to within one unit in the last
// place.
//
// Defined for |x| < 2^20·π/2 (about 1.6 million radians), far beyond the
// model's phases of at most some 40 radians. Outside that, and for an
// infinity or a NaN, the result is NaN with the invalid-operation flag
// raised, which the model's fault check turns into an error.
namespace optics {

double sine(double x);
double cosine(double x);

}  // namespace optics
