#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/evento.h"

#include <QList>

// A batch of events sent to SEFAZ (element envEvento).
class EnvEvento : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    // 15 digits with leading zeros.
    QString idLote;
    QList<Evento> evento;
};
