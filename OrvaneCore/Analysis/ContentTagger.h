#pragma once
#include "OrvaneCore/Analysis/ContentTag.h"
#include "OrvaneCore/Analysis/TextLine.h"

#include <set>
#include <string>
#include <vector>

// Decides what an analysed image shows from its recognised lines and the labels its image
// classification gave it.
namespace orvane::ContentTagger {

std::set<ContentTag> tags(const std::vector<TextLine>& lines, const std::set<std::string>& labels);

// Short lines on both sides, most of the right-hand ones on rows of their own: a conversation.
bool looksLikeChat(const std::vector<TextLine>& lines);

} // namespace orvane::ContentTagger
