// SPDX-License-Identifier: MIT
#pragma once
// The canvas's pixel arithmetic: the draw colour multiplying a source pixel, and source-alpha
// blending, both rounded exactly (a factor or alpha of 255 keeps a value, 0 removes it). The
// four-pixel form does the same sums in SSE2 where the machine has it.
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wander::pixel {

// Pixels are handled as 32-bit words, R in the low byte and A in the high one, as they lie in
// memory on the little-endian machines we ship for.
static_assert(std::endian::native == std::endian::little, "pixel words assume little-endian");
constexpr std::uint32_t kOpaque = 0xff000000u;

inline std::uint32_t Load(const std::uint8_t* p) {
  std::uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

inline void Store(std::uint8_t* p, std::uint32_t word) { std::memcpy(p, &word, 4); }

// round(a * b / 255) for a, b in 0..255.
inline std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t t = a * b + 128u;
  return (t + (t >> 8)) >> 8;
}

// A source pixel times the draw colour, channel by channel; alpha stays.
inline std::uint32_t Tint(std::uint32_t s, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return Multiply(s & 0xffu, r) | Multiply((s >> 8) & 0xffu, g) << 8 |
         Multiply((s >> 16) & 0xffu, b) << 16 | (s & kOpaque);
}

// Each channel round((s * a + d * (255 - a)) / 255) with a the source alpha; the result is
// opaque. Red and blue share one multiply in two 16-bit lanes, which cannot overflow: a lane
// holds at most 255 * 255 + 128 + 254.
inline std::uint32_t Blend(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  const std::uint32_t na = 255u - a;
  std::uint32_t rb = (s & 0x00ff00ffu) * a + (d & 0x00ff00ffu) * na + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  std::uint32_t g = ((s >> 8) & 0xffu) * a + ((d >> 8) & 0xffu) * na + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xffu;
  return rb | (g << 8) | kOpaque;
}

// Four pixels: src tinted by (r, g, b) unless `white`, blended over dst, stored in dst.
#if defined(__SSE2__)
inline __m128i Div255(__m128i t) {
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels in eight 16-bit lanes.
inline __m128i Blend2(__m128i s, __m128i d, __m128i tint, bool white) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
  const __m128i half = _mm_set1_epi16(128);
  if (!white) s = Div255(_mm_add_epi16(_mm_mullo_epi16(s, tint), half));
  const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return Div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, na)), half));
}

inline void Blend4(const std::uint8_t* src, std::uint8_t* dst, std::uint32_t r, std::uint32_t g,
                   std::uint32_t b, bool white) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  const auto r16 = static_cast<short>(r), g16 = static_cast<short>(g), b16 = static_cast<short>(b);
  const __m128i tint = _mm_setr_epi16(r16, g16, b16, 255, r16, g16, b16, 255);
  const __m128i lo = Blend2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint, white);
  const __m128i hi = Blend2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint, white);
  const __m128i out =
      _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(kOpaque)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}
#else
inline void Blend4(const std::uint8_t* src, std::uint8_t* dst, std::uint32_t r, std::uint32_t g,
                   std::uint32_t b, bool white) {
  for (int i = 0; i < 16; i += 4) {
    const std::uint32_t s = white ? Load(src + i) : Tint(Load(src + i), r, g, b);
    Store(dst + i, Blend(s, Load(dst + i)));
  }
}
#endif

}  // namespace wander::pixel
