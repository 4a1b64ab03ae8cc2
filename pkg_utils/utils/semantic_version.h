#pragma once

#include <QString>
#include <QStringList>
#include <compare>

// A version text "major[.minor[.patch]][-pre.release][+build]" in semantic-version order:
// numbers in turn (missing minor or patch count as 0), a pre-release ranks below its release,
// the build part is ignored.
class SemanticVersion {
public:
    // Throws FormatException for an empty or malformed text.
    static SemanticVersion parse(const QString& text);

    std::strong_ordering operator<=>(const SemanticVersion& other) const;
    bool operator==(const SemanticVersion& other) const { return (*this <=> other) == 0; }

private:
    qulonglong major_ = 0, minor_ = 0, patch_ = 0;
    QStringList preRelease_;
};
