#pragma once

#include <QList>
#include <QString>

#include <vector>

// Finding a text the way a reader means it: letter case and accents do not
// count ("ozet" finds "Özet" and "ÖZET", "istanbul" finds "İSTANBUL"), and
// neither does the dot of i: ı, I, i and İ are one letter to a search
// ("ışık" finds "IŞIK", "cagri" finds "Çağrı"). A line break in the page
// text counts as a blank, so a phrase is found across the end of a line.
namespace TextMatch {

// `text` folded for comparison, with, for every unit of the result, the
// index of the unit of `text` it came from.
struct Folded {
    QString text;
    std::vector<int> origin;
};
Folded fold(const QString& text);

// Start and length, in units of `haystack`, of every match of `needle`, in
// order and not overlapping. An empty needle matches nothing.
struct Span {
    int start;
    int length;
    bool operator==(const Span&) const = default;
};
QList<Span> findAll(const QString& haystack, const QString& needle);

}
