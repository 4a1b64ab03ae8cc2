#pragma once

#include "pkg_nota_fiscal_eletronica/src/shared/xml_element.h"

#include <QList>
#include <optional>
#include <span>
#include <type_traits>

// Writing and reading the parts every group shares: text fields named like their child
// elements, optional sub-groups and repeated groups.
namespace XmlGrupo {

template <typename T>
struct CampoTexto {
    // A literal, so writing a field makes no copy of its name.
    QString nome;
    QString T::*valor;
};

// Each text field that has a value, in the order of the table.
template <typename T>
void appendCampos(XmlElement& e, const T& grupo, std::span<const CampoTexto<std::type_identity_t<T>>> campos) {
    e.reserve(e.nodes().size() + campos.size());
    for (const CampoTexto<T>& campo : campos)
        e.appendTextChild(campo.nome, grupo.*campo.valor);
}

// Each text field from the first direct child of its name, as it stands; null when absent.
template <typename T>
void parseCampos(const XmlElement& e, T& grupo, std::span<const CampoTexto<std::type_identity_t<T>>> campos) {
    for (const CampoTexto<T>& campo : campos)
        grupo.*campo.valor = e.childText(campo.nome);
}

template <typename T>
void appendGrupo(XmlElement& e, const std::optional<T>& grupo) {
    if (grupo)
        e.appendChild(grupo->build(&e));
}

template <typename T>
void appendLista(XmlElement& e, const QList<T>& lista) {
    for (const T& item : lista)
        e.appendChild(item.build(&e));
}

template <typename T>
void parseGrupo(const XmlElement& e, const QString& nome, std::optional<T>& grupo) {
    grupo.reset();
    if (const XmlElement* child = e.firstChild(nome)) {
        T valor;
        valor.parse(*child);
        grupo = std::move(valor);
    }
}

template <typename T>
void parseLista(const XmlElement& e, const QString& nome, QList<T>& lista) {
    lista.clear();
    for (const XmlElement* child : e.childElements(nome)) {
        T item;
        item.parse(*child);
        lista.append(std::move(item));
    }
}

} // namespace XmlGrupo
