#include "platform/cabinet/Huffman.h"

#include <algorithm>
#include <vector>

namespace {

struct TNode {
    std::uint64_t Weight;
    int Left;
    int Right;
};

// Plain Huffman lengths, unlimited depth; Count >= 2 symbols with nonzero weight.
int HuffmanDepths(const std::vector<std::uint64_t>& Weights, const std::vector<int>& Symbols,
                  std::uint8_t* Lengths) {
    std::vector<TNode> Nodes;
    Nodes.reserve(Symbols.size() * 2);
    std::vector<int> Leaves(Symbols);
    std::sort(Leaves.begin(), Leaves.end(), [&](int A, int B) {
        return Weights[A] != Weights[B] ? Weights[A] < Weights[B] : A < B;
    });
    for (int Symbol : Leaves) Nodes.push_back({Weights[Symbol], -1, Symbol});
    // Two queues: sorted leaves, and internal nodes in the order they are made (also sorted).
    std::size_t NextLeaf = 0, NextInner = Leaves.size();
    auto TakeSmallest = [&]() {
        if (NextLeaf < Leaves.size() && (NextInner >= Nodes.size() || Nodes[NextLeaf].Weight <= Nodes[NextInner].Weight))
            return static_cast<int>(NextLeaf++);
        return static_cast<int>(NextInner++);
    };
    for (std::size_t Made = 0; Made + 1 < Leaves.size(); ++Made) {
        int A = TakeSmallest();
        int B = TakeSmallest();
        Nodes.push_back({Nodes[A].Weight + Nodes[B].Weight, A, B});
    }
    // Depths from the root down; internal nodes come after their children.
    std::vector<int> Depth(Nodes.size(), 0);
    int MaxDepth = 0;
    for (int I = static_cast<int>(Nodes.size()) - 1; I >= static_cast<int>(Leaves.size()); --I) {
        Depth[Nodes[I].Left] = Depth[I] + 1;
        Depth[Nodes[I].Right] = Depth[I] + 1;
    }
    for (std::size_t I = 0; I < Leaves.size(); ++I) {
        Lengths[Nodes[I].Right] = static_cast<std::uint8_t>(Depth[I]);
        MaxDepth = std::max(MaxDepth, Depth[I]);
    }
    return MaxDepth;
}

}  // namespace

void BuildHuffmanLengths(const std::uint32_t* Freq, std::size_t Count, int MaxBits, std::uint8_t* Lengths) {
    std::vector<std::uint64_t> Weights(Freq, Freq + Count);
    std::vector<int> Symbols;
    for (std::size_t I = 0; I < Count; ++I)
        if (Weights[I]) Symbols.push_back(static_cast<int>(I));
    for (std::size_t I = 0; Symbols.size() < 2 && I < Count; ++I)
        if (!Weights[I]) {
            Weights[I] = 1;
            Symbols.push_back(static_cast<int>(I));
        }
    std::fill(Lengths, Lengths + Count, 0);
    // Flatten the weights until the tree fits the depth limit.
    while (HuffmanDepths(Weights, Symbols, Lengths) > MaxBits)
        for (int Symbol : Symbols) Weights[Symbol] = (Weights[Symbol] >> 1) | 1;
}

void BuildHuffmanCodes(const std::uint8_t* Lengths, std::size_t Count, std::uint16_t* Codes) {
    unsigned Code = 0;
    for (int Bits = 1; Bits <= 16; ++Bits) {
        for (std::size_t I = 0; I < Count; ++I)
            if (Lengths[I] == Bits) Codes[I] = static_cast<std::uint16_t>(Code++);
        Code <<= 1;
    }
}
