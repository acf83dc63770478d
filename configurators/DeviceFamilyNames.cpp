/*
 * Maps the type text of a controller to a readable family name through a fixed table, scanned from
 * the top until an id equals the key cut from the text.
 */
#include "configurators/DeviceFamilyNames.h"

#include <array>

namespace vq02 {
namespace {

struct DeviceFamily {
    const char* id;
    const char* name;
};

// The ids are plain ASCII and are compared in capitals, so their case here does not matter. Each
// id occurs once, so the row order does not affect the result.
constexpr std::array<DeviceFamily, 25> kFamilies = {{
    {"tks150", "TKS - 100"},
    {"tks2100", "TKS - 2100"},
    {"tks3021", "TKS - 3021"},
    {"zel401", "P 401"},
    {"vuv2348", "R 2348"},
    {"tks051n", "TKS - 051"},
    {"tks106n", "TKS - 106"},
    {"tk700sab", "TKS - 700S"},
    {"tks050n", "TKS - 500"},
    {"tkr023", "QVEX 500 VOD"},
    {"tks026", "TKS - 026"},
    {"kev120", "KEV - 120"},
    {"hls2000", "HLS 2000"},
    {"hlsmas", "HLS 200 VOD"},
    {"belora", "VQ-01"},
    {"rav120", "KEV - 120 Autoklaw"},
    {"fyn120", "KEV - 120 Uniwersalny"},
    {"hls-500", "HLS 500"},
    {"ziz-500", "HLS 500 VOD"},
    {"vrl-500", "HLS 500 VORL"},
    {"prek-50", "PREK-50"},
    {"kon-vq", "VQ-02"},
    {"licz--", "LICZ"},
    {"qvx1000", "Qvex 1000"},
    {"qvex700", "Qvex 700"},
}};

}  // namespace

QString deviceFamilyDisplayName(const QString& typeText)
{
    // The cut comes before the change to capitals, so that the small "x" in an id such as
    // "qvx1000" does not end the key. For example, "tks150X2" gives the key "TKS150" and the name
    // "TKS - 100".
    const int x = static_cast<int>(typeText.indexOf(QLatin1Char('X'), 0, Qt::CaseSensitive));
    const QString key = (x < 0 ? typeText : typeText.left(x)).toUpper();
    for (const DeviceFamily& family : kFamilies)
        if (QString::fromLatin1(family.id).toUpper() == key)
            return QString::fromUtf8(family.name);
    return {};
}

}  // namespace vq02
