#pragma once

#include <QList>
#include <QStringList>
#include <memory>

// The devices linked to a companion app as its settings screen lists them (records T, link
// service S with `vincular(codigo)`), one per live link row in the table's order.
template <typename T, typename S>
class DispositivosVinculados {
public:
    using Vincular = T (S::*)(const QString&);

    DispositivosVinculados(std::shared_ptr<S> service, Vincular vincular)
        : service_(std::move(service)), vincular_(vincular) {}

    // Off the user-interface thread: the live link rows.
    void carregar() { lista_ = service_->getAll(); }
    const QList<T>& lista() const { return lista_; }
    QStringList nomes() const {
        QStringList nomes;
        for (const T& d : lista_) nomes << d.nomeDispositivo;
        return nomes;
    }

    // Off the user-interface thread: the linking request for `codigo`, then the link stored
    // under the typed name (through the centralised base first). Nothing is stored when either
    // fails. Answers the stored link, for `adicionar`.
    T vincularDispositivo(const QString& codigo, const QString& nome) const {
        T link = ((*service_).*vincular_)(codigo);
        link.nomeDispositivo = nome;
        return service_->saveOrUpdate(link);
    }
    void adicionar(const T& link) { lista_ << link; }

    // Off the user-interface thread: soft-deletes the link row (through the centralised base
    // while it is active); the app-linking service is not told.
    void desvincular(const T& link) const { service_->deleteRecord(link); }
    void remover(const T& link) {
        lista_.removeIf([&](const T& d) { return d.base && link.base && d.base->id == link.base->id; });
    }

private:
    std::shared_ptr<S> service_;
    Vincular vincular_;
    QList<T> lista_;
};
