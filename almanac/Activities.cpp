#include "almanac/Activities.h"

#include <algorithm>

#include "common/Text.h"

namespace jx::almanac {

namespace {

constexpr std::string_view kDaySuffix = "吉日";

// Calls `visit` with each blank-separated item of a list until it returns true.
template <class Visit>
bool AnyItem(std::string_view list, Visit visit) {
    std::size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && static_cast<unsigned char>(list[i]) <= 32) ++i;
        std::size_t end = i;
        while (end < list.size() && static_cast<unsigned char>(list[end]) > 32) ++end;
        if (end > i && visit(list.substr(i, end - i))) return true;
        i = end;
    }
    return false;
}

// The terms of an almanac term or an everyday word; empty for anything else.
std::vector<std::string> TermsOf(std::string_view text) {
    if (IsActivityTerm(text)) return {std::string(text)};
    for (const EverydayWord& word : kEverydayWords) {
        if (word.word != text) continue;
        std::vector<std::string> terms;
        for (std::string_view term : word.terms)
            if (!term.empty()) terms.emplace_back(term);
        return terms;
    }
    return {};
}

}  // namespace

bool IsActivityTerm(std::string_view text) {
    return std::find(kActivityTerms.begin(), kActivityTerms.end(), text) != kActivityTerms.end();
}

bool IsMarriageTerm(std::string_view term) {
    return std::find(kMarriageTerms.begin(), kMarriageTerms.end(), term) != kMarriageTerms.end();
}

bool IsBreakDayTerm(std::string_view term) {
    return std::find(kBreakDayTerms.begin(), kBreakDayTerms.end(), term) != kBreakDayTerms.end();
}

bool ListHasItem(std::string_view list, std::string_view item) {
    return AnyItem(list, [item](std::string_view each) { return each == item; });
}

bool YiContradictsItself(std::string_view yi) {
    bool nothingSuits = false;
    return AnyItem(yi, [&](std::string_view item) {
        nothingSuits = nothingSuits || item == kNothingSuits;
        return nothingSuits && IsActivityTerm(item);
    });
}

ActivityChoice ParseActivity(std::string_view typed) {
    ActivityChoice choice;
    choice.text = Trim(typed);
    if (choice.text.empty()) {
        choice.message = "请选择事项!";
        return choice;
    }
    choice.word = choice.text;
    choice.terms = TermsOf(choice.word);
    if (choice.terms.empty() && choice.text.size() > kDaySuffix.size() &&
        choice.text.ends_with(kDaySuffix)) {
        choice.word = choice.text.substr(0, choice.text.size() - kDaySuffix.size());
        choice.terms = TermsOf(choice.word);
    }
    if (choice.terms.empty()) choice.message = "未找到该事项：" + choice.text;
    return choice;
}

std::string KnownActivitiesText() {
    std::string text = "可查询的事项：";
    for (std::size_t i = 0; i < kActivityTerms.size(); ++i) {
        if (i > 0) text += ' ';
        text += kActivityTerms[i];
    }
    text += "\n也可输入：";
    bool first = true;
    for (const EverydayWord& word : kEverydayWords) {
        if (!first) text += ' ';
        first = false;
        text += word.word;
        text += '(';
        text += word.terms[0];
        if (!word.terms[1].empty()) {
            text += '/';
            text += word.terms[1];
        }
        text += ')';
    }
    return text;
}

}  // namespace jx::almanac
