#pragma once

#include <QString>
#include <QStringList>

// The files made to share one fiscal document: its DANFE PDF and its nfeProc XML, each empty
// when not made.
struct ArquivosNotaFiscal {
    QString danfe;
    QString xml;

    // The DANFE first, then the XML, each only when there.
    QStringList files() const {
        QStringList arquivos;
        if (!danfe.isEmpty()) arquivos << danfe;
        if (!xml.isEmpty()) arquivos << xml;
        return arquivos;
    }
};
