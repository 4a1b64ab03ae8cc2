#pragma once

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/xml_object_builder.h"

#include <QStringList>
#include <optional>

// A group made only of optional text fields in a fixed order, named like their child
// elements (the tax situation groups). A field read empty stays an empty text, distinct
// from an absent one, so a read group is written back as it was.
class GrupoTexto : public IXmlObjectBuilder {
public:
    XmlElement build(const XmlElement* parent = nullptr) const override;
    void parse(const XmlElement& element) override;

    const QString& elementName() const { return elementName_; }
    const QStringList& campos() const { return campos_; }
    // Null when the field has no value.
    QString campo(const QString& nome) const;

protected:
    GrupoTexto(QString elementName, const QStringList& campos);
    void setCampo(const QString& nome, const QString& valor);
    // A code through the field rule: kind N, required, when given.
    void setCodigo(const QString& nome, const QString& valor, int minimo, int maximo,
                   const QString& label);
    // Fixed-point text; nullopt leaves the field absent.
    void setNumero(const QString& nome, std::optional<double> valor, int decimais = 2);
    // A field's text read as a number with a point; 0 when absent or not a number.
    double numero(const QString& nome) const;

private:
    QString elementName_;
    QStringList campos_;
    // The value of each field, by its place in `campos_`; null when absent. The groups have a
    // handful of fields, and one of them per line.
    QStringList valores_;
};
