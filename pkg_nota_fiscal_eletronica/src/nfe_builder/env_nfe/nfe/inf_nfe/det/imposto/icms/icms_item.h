#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>

// One ICMS situation of an item. Every subgroup is a fixed, ordered list of optional text
// fields named like their child elements; a field read empty stays an empty text, distinct
// from an absent one, so a read group is written back as it was.
class IcmsItem : public IXmlObjectBuilder {
public:
    // The subgroup class the element's name designates, filled from it; an unknown name is
    // refused with "Tipo de ICMS não identificado. Tipo: <name>.".
    static std::shared_ptr<IcmsItem> fromElement(const XmlElement& element);

    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    // The situation code: CST of the normal regime, CSOSN of the Simples Nacional.
    QString CsosnCst() const;
    // The ICMS-ST amount that goes into a purchased item's cost; 0 when the group has none.
    double valorICMSST() const;

    const QString& elementName() const { return elementName_; }
    const QStringList& campos() const { return campos_; }
    // Null when the field has no value.
    QString campo(const QString& nome) const { return valores_.value(nome); }

protected:
    IcmsItem(QString elementName, const QStringList& campos);
    void setCampo(const QString& nome, const QString& valor);
    // What the constructors of the groups the system issues share: a code through the field
    // rule (kind N, required, when given), then the origin and CSOSN every one of them takes.
    void setCodigo(const QString& nome, const QString& valor, int minimo, int maximo,
                   const QString& label);
    void setOrigemECsosn(const QString& CSOSN, const QString& orig);
    // An amount or rate with two decimals; nullopt leaves the field absent.
    void setNumero(const QString& nome, std::optional<double> valor);

private:
    QString elementName_;
    QStringList campos_;
    QHash<QString, QString> valores_;
};
