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

// Source code by its look, where it has few of the code markers (Python, shell, configuration):
// at least four rows in a fixed-pitch font, a fifth or more of them indented, and half or more of
// them holding brackets, operators, a closing colon or a leading keyword.
bool looksLikeCode(const std::vector<TextLine>& lines);

// A row of source: brackets, operators, a closing colon or a leading keyword.
bool hasCodeSyntax(const std::string& row);

// Short lines on both sides, most of the right-hand ones on rows of their own: a conversation.
bool looksLikeChat(const std::vector<TextLine>& lines);

} // namespace orvane::ContentTagger
