/*
 * Declares an event's detail as texts ready for the XML. Raw values enter through Args and are
 * checked by the constructor, while parse fills the same fields directly from an element.
 */
#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_evento/evento/det_pag_econf.h"

#include <QList>

// The detail of an event (element detEvento); which children it carries depends on the
// event type.
class DetEvento : public IXmlObjectBuilder {
public:
    // Each member has a default, so callers name just what their event type needs; designated
    // initialisers have to follow this order.
    struct Args {
        QString descEvento{};
        QString cOrgaoAutor{};
        QString chNFeRef{};
        QList<DetPagEconf> detPag{};
        QString nProt{};
        QString nProtEvento{};
        QString tpAutor{};
        QString verAplic{};
        QString xJust{};
    };

    DetEvento() = default;
    explicit DetEvento(Args args);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString versao;
    QString descEvento;
    QString nProt;
    QString nProtEvento;
    QString xJust;
    QString cOrgaoAutor;
    QString tpAutor;
    QString verAplic;
    QString chNFeRef;
    QList<DetPagEconf> detPag;
};
