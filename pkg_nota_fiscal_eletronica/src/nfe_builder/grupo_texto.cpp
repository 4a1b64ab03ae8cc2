#include "pkg_nota_fiscal_eletronica/src/nfe_builder/grupo_texto.h"

#include "pkg_nota_fiscal_eletronica/src/shared/nfe_string_extension.h"

#include <cmath>

GrupoTexto::GrupoTexto(QString elementName, const QStringList& campos)
    : elementName_(std::move(elementName)), campos_(campos) {}

XmlElement GrupoTexto::build(const XmlElement*) const {
    XmlElement e(elementName_);
    for (const QString& nome : campos_)
        e.appendTextChild(nome, valores_.value(nome));
    return e;
}

void GrupoTexto::parse(const XmlElement& element) {
    valores_.clear();
    for (const QString& nome : campos_)
        setCampo(nome, element.childText(nome));
}

void GrupoTexto::setCampo(const QString& nome, const QString& valor) {
    if (valor.isNull())
        valores_.remove(nome);
    else
        valores_.insert(nome, valor);
}

void GrupoTexto::setCodigo(const QString& nome, const QString& valor, int minimo, int maximo,
                           const QString& label) {
    setCampo(nome, StringExtension::toNFeWhenGiven(valor, Tipo::N, true, minimo, maximo, label));
}

void GrupoTexto::setNumero(const QString& nome, std::optional<double> valor, int decimais) {
    if (valor)
        setCampo(nome, DoubleExtension::toNFe(*valor, decimais));
}

double GrupoTexto::numero(const QString& nome) const {
    bool ok = false;
    const double valor = campo(nome).trimmed().toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : 0;
}
