#pragma once

#include <QVector>

// The member lists of a project travel in command-sized groups: group g holds
// members g x size + 1 .. g x size + size; a place above the member count holds
// a copy of member 1.
namespace setuplink {

inline int groupCount(int members, int groupSize)
{
    return (members + groupSize - 1) / groupSize;
}

template <typename Record>
QVector<Record> memberGroup(const QVector<Record>& members, int count, int groupSize, int group)
{
    QVector<Record> out;
    out.reserve(groupSize);
    for (int k = 0; k < groupSize; ++k) {
        const int i = group * groupSize + k;
        out.append(i < count && i < members.size() ? members[i] : members.value(0));
    }
    return out;
}

// Members 1..count get the numbers 1..count.
template <typename Record>
void renumber(QVector<Record>& members, int count)
{
    for (int i = 0; i < count && i < members.size(); ++i)
        members[i].number = i + 1;
}

}  // namespace setuplink
