#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/nfe/inf_nfe/ide/nf_ref.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <QDateTime>
#include <QList>

// Identification of a document (element ide): which document it is and how it was issued.
class Ide : public IXmlObjectBuilder {
public:
    // The constructor's inputs by name; a null text or an invalid date-time is "not given".
    struct Args {
        QString cUF{};
        QString cNF{};
        QString natOp{};
        QString mod{};
        QString serie{};
        QString nNF{};
        QDateTime dhEmi{};
        QDateTime dhSaiEnt{};
        QString tpNF{};
        QString idDest{};
        QString cMunFG{};
        QString tpImp{};
        QString tpEmis{};
        QString tpAmb{};
        QString finNFe{};
        QString indFinal{};
        QString indPres{};
        QString indIntermed{};
        QString verProc{};
        QList<NFref> nfRef{};
        QDateTime dhCont{};
        QString xJust{};
    };

    Ide() = default;
    explicit Ide(const Args& args);

    // A document emitted again takes the new emission moment in the local zone's form.
    void setDhEmi(const QDateTime& dateTime);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    QString cUF;
    QString cNF;
    QString natOp;
    QString mod;
    QString serie;
    QString nNF;
    QString dhEmi;
    QString dhSaiEnt;
    QString tpNF;
    QString idDest;
    QString cMunFG;
    QString tpImp;
    QString tpEmis;
    QString cDV;
    QString tpAmb;
    QString finNFe;
    QString indFinal;
    QString indPres;
    QString indIntermed;
    QString procEmi;
    QString verProc;
    QString dhCont;
    QString xJust;
    QList<NFref> nfRef;
};
