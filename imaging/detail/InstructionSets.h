#ifndef VELMO_IMAGING_DETAIL_INSTRUCTIONSETS_H
#define VELMO_IMAGING_DETAIL_INSTRUCTIONSETS_H

#include <vector>

// Pixel kernels come in up to three forms with identical results: plain C++
// (every compiler, the reference the others are tested against), SSE2 (the
// x86-64 baseline) and AVX2, taken only where the processor has it. The
// library is built for plain x86-64; the AVX2 forms are compiled for AVX2 by a
// target attribute on their functions alone (never FMA), and chosen at run
// time.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__SSE2__)
#define VELMO_X86_KERNELS 1
#define VELMO_TARGET_AVX2 __attribute__((target("avx2")))
#else
#define VELMO_X86_KERNELS 0
#endif

namespace geometric {
namespace detail {

enum class InstructionSet { plain, sse2, avx2 };

inline bool has_instruction_set(InstructionSet set) {
    switch (set) {
    case InstructionSet::plain:
        return true;
#if VELMO_X86_KERNELS
    case InstructionSet::sse2:
        return true;
    case InstructionSet::avx2:
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
#endif
    default:
        return false;
    }
}

// The widest form this processor runs.
inline InstructionSet best_instruction_set() {
    if (has_instruction_set(InstructionSet::avx2))
        return InstructionSet::avx2;
    if (has_instruction_set(InstructionSet::sse2))
        return InstructionSet::sse2;
    return InstructionSet::plain;
}

// Every form this processor runs, plain first: what the tests compare.
inline std::vector<InstructionSet> available_instruction_sets() {
    std::vector<InstructionSet> sets;
    for (InstructionSet set : {InstructionSet::plain, InstructionSet::sse2, InstructionSet::avx2})
        if (has_instruction_set(set))
            sets.push_back(set);
    return sets;
}

}  // namespace detail
}  // namespace geometric

#endif
