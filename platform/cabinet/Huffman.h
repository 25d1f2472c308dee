// Length-limited canonical Huffman codes, shared by the LZX encoder's trees.
#pragma once
#include <cstddef>
#include <cstdint>

// Fills Lengths[0..Count) with code lengths of at most MaxBits for the frequencies. Symbols with
// frequency 0 get length 0. When fewer than two symbols occur, the first unused symbols are given a
// code as well, so that the decoder always sees a complete code.
void BuildHuffmanLengths(const std::uint32_t* Freq, std::size_t Count, int MaxBits, std::uint8_t* Lengths);

// Canonical codes for the lengths: shorter codes first, then by symbol order.
void BuildHuffmanCodes(const std::uint8_t* Lengths, std::size_t Count, std::uint16_t* Codes);
