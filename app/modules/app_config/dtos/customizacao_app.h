#pragma once

#include <QColor>
#include <QString>

// The visual customisation: application name and five colours, each stored as one 32-bit
// ARGB integer.
struct CustomizacaoApp {
    QString appName;
    QColor primaryColor;
    QColor secondaryColor;
    QColor fontColor;
    QColor fontInPrimaryColor;
    QColor fontInSecondaryColor;

    static CustomizacaoApp padrao();
    static quint32 toArgb(const QColor& color);
    static QColor fromArgb(qint64 argb);

    bool operator==(const CustomizacaoApp& other) const;
};
