/*
 * Splits a package in two for download and joins it again. `of` marks the fragments that the
 * root's first frame needs and blanks each fragment in one of two full-length lists, so every
 * index holds in both parts. `complete` checks the second part against the receipt kept in the
 * first, then merges fragments and files in place.
 */
#include "platform/stage/instalments.h"

namespace parlow {
namespace {

// A file of the first part: the rest's size in digits, a blank, and how the rest begins, checksum included.
constexpr std::string_view kReceipt = "rest";
// Takes in the 17 bytes of the magic line, the 4 of the checksum and 11 of the body.
constexpr size_t kBeginning = 32;

std::string receiptFor(std::string_view rest) {
  return std::to_string(rest.size()) + ' ' + std::string(rest.substr(0, kBeginning));
}

void markFragments(const Package& package, const Placement& placement, std::vector<bool>& needed) {
  if (placement.kind == Placement::picture) {
    for (const int fragment : package.pictures[placement.index].fragments) needed[fragment] = true;
  } else if (placement.kind == Placement::clip) {
    // Inner placements count on whatever frame they stand, since a child's timeline can move on
    // while the root stays on frame 1.
    for (const Placement& inner : package.symbols[placement.index].placements)
      markFragments(package, inner, needed);
  }
}

}  // namespace

Instalments Instalments::of(const Package& whole, const Symbol& root) {
  std::vector<bool> needed(whole.fragments.size());
  for (const Placement& placement : root.placements) {
    if (placement.standsOn(1)) markFragments(whole, placement, needed);
  }
  Instalments parts{whole, {.fragments = whole.fragments}};
  for (size_t i = 0; i < needed.size(); ++i) (needed[i] ? parts.rest : parts.first).fragments[i].clear();
  parts.first.files.clear();
  for (const DataFile& file : whole.files)
    (file.name.starts_with("sounds/") ? parts.rest : parts.first).files.push_back(file);
  parts.first.files.push_back({std::string(kReceipt), receiptFor(parts.rest.write())});
  return parts;
}

bool Instalments::complete(Package& first, std::string_view rest) {
  Result<Package> read = Package::read(rest);
  // A first part without a receipt fails here too. The equal counts keep the loop below in range,
  // and `first` is untouched until all three checks pass.
  if (!read || first.file(kReceipt) != receiptFor(rest) || read->fragments.size() != first.fragments.size())
    return false;
  for (size_t i = 0; i < first.fragments.size(); ++i) first.fragments[i] += read->fragments[i];
  for (DataFile& file : read->files) first.files.push_back(std::move(file));
  return true;
}

}  // namespace parlow
