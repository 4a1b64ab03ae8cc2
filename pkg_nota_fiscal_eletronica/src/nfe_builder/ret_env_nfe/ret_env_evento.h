#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/ret_env_nfe/ret_evento.h"

#include <QList>

// SEFAZ's reply to an event batch (element retEnvEvento), kept as the model writes it back.
class RetEnvEvento : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    QString idLote;
    QString tpAmb;
    QString verAplic;
    QString cOrgao;
    QString cStat;
    QString xMotivo;
    QList<RetEvento> retEvento;
};
