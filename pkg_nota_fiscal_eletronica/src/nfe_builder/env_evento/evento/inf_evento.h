#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/det_evento.h"

#include <QDateTime>
#include <optional>

// The signed information group of an event request (element infEvento).
class InfEvento : public IXmlObjectBuilder {
public:
    struct Args {
        QString CNPJ{};
        QString cOrgao{};
        QString chNFe{};
        std::optional<DetEvento> detEvento{};
        QDateTime dhEvento{};
        // "ID", tpEvento, chNFe and nSeqEvento padded to two digits: 54 characters.
        QString id{};
        QString nSeqEvento{};
        QString tpAmb{};
        QString tpEvento{};
        QString CPF{};
    };

    InfEvento() = default;
    explicit InfEvento(Args args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString id;
    QString cOrgao;
    QString tpAmb;
    QString CNPJ;
    QString CPF;
    QString chNFe;
    QString dhEvento;
    QString tpEvento;
    QString nSeqEvento;
    QString verEvento;
    std::optional<DetEvento> detEvento;
};
