#pragma once

#include <QHash>
#include <QList>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/controllers/numeros_config_controller_base.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/stores/loading_scope.h"

// The list of configured tables or tabs (stores S of records S::Dto, through the service I),
// edited by ranges in memory and written on save. Removed numbers stay in the list, with their
// deletion time, until the save; a number added and removed again before it was ever stored
// is simply dropped. `load`, `save` and `deleteRecord` may run off the user-interface thread;
// the stores themselves are only touched on the thread the controller lives on.
template <typename S, typename I>
class NumerosConfigController : public NumerosConfigControllerBase {
public:
    using Dto = typename S::Dto;

    NumerosConfigController(std::shared_ptr<I> service, std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> catalogo)
        : service_(std::move(service)), catalogo_(std::move(catalogo)) {}

    // Every number known to the screen, the removed ones included, by number.
    const QList<std::shared_ptr<S>>& numeros() const { return numeros_; }
    // The numbers on screen: the list without the removed ones.
    QList<std::shared_ptr<S>> ativos() const {
        QList<std::shared_ptr<S>> ativos;
        for (const auto& s : numeros_)
            if (!s->excluida()) ativos << s;
        return ativos;
    }
    QList<int> numerosAtivos() const override {
        QList<int> numeros;
        for (const auto& s : numeros_)
            if (!s->excluida()) numeros << s->numero();
        return numeros;
    }
    // The online-catalogue settings as loaded (the QR codes need the digital menu), or none.
    const std::optional<ConfiguracaoCatalogoDto>& configuracaoCatalogoDto() const override { return catalogo_dto_; }

    // Adds the numbers from `inicial` to `final_`: a removed one comes back with its id, an
    // active one stays as it is.
    void adicionar(int inicial, int final_) override {
        validarFaixa(inicial, final_);
        const QHash<int, S*> porNumero = indice();
        for (int n = inicial;; ++n) {
            if (S* existente = porNumero.value(n)) {
                if (existente->base.isDeleted()) {
                    existente->base.dataHoraDeletado = QDateTime();
                    existente->setExcluida(false);
                }
            } else {
                numeros_ << S::novo(n);
            }
            if (n == final_) break;
        }
        concluirEdicao();
    }

    // Marks the listed numbers from `inicial` to `final_` as removed, as of now.
    void remover(int inicial, int final_) override {
        validarFaixa(inicial, final_);
        const QDateTime agora = BaseDtoTime::now();
        for (const auto& s : numeros_) {
            if (s->numero() < inicial || s->numero() > final_) continue;
            s->base.dataHoraDeletado = agora;
            s->setExcluida(true);
        }
        concluirEdicao();
    }

    void load() override {
        const LoadingScope carregando(*this);
        QList<std::shared_ptr<S>> lidos;
        for (const Dto& dto : service_->getAll()) lidos << fromDto(dto);
        std::optional<ConfiguracaoCatalogoDto> catalogo = catalogo_ ? catalogo_->get() : std::nullopt;
        OffUiThread::runOnThreadOf(this, [&] {
            numeros_ << lidos;
            catalogo_dto_ = std::move(catalogo);
            emit numerosChanged();
        });
    }

    // Writes every active number, one transaction each (a table's version goes up), then
    // deletes the removed ones that were stored. Each store takes what was stored as soon as
    // it is, so saving again after a failure updates instead of inserting twice.
    void save() override {
        QList<std::shared_ptr<S>> ativos;
        QList<std::shared_ptr<S>> removidos;
        OffUiThread::runOnThreadOf(this, [&] {
            ativos = this->ativos();
            for (const auto& s : numeros_)
                if (s->base.isDeleted() && !s->base.dataHoraCriado.isNull()) removidos << s;
        });
        for (const auto& s : ativos) {
            Dto dto;
            OffUiThread::runOnThreadOf(this, [&] { dto = s->toDto(); });
            const Dto salvo = service_->saveOrUpdate(dto);
            OffUiThread::runOnThreadOf(this, [&] { s->aplicarSalvo(salvo); });
        }
        for (const auto& s : removidos) {
            Dto dto;
            OffUiThread::runOnThreadOf(this, [&] { dto = s->toDto(); });
            service_->deleteRecord(dto);
        }
    }

    // The list is never deleted as a whole.
    void deleteRecord() override {}

    void afterSave() override { Navigator::instance().popRoute(); }

protected:
    virtual std::shared_ptr<S> fromDto(const Dto& dto) const = 0;

private:
    QHash<int, S*> indice() const {
        QHash<int, S*> porNumero;
        porNumero.reserve(numeros_.size());
        for (const auto& s : numeros_)
            if (!porNumero.contains(s->numero())) porNumero.insert(s->numero(), s.get());
        return porNumero;
    }

    void concluirEdicao() {
        std::stable_sort(numeros_.begin(), numeros_.end(),
                         [](const std::shared_ptr<S>& a, const std::shared_ptr<S>& b) { return a->numero() < b->numero(); });
        setFormChanged(true);
        emit numerosChanged();
    }

    std::shared_ptr<I> service_;
    std::shared_ptr<ConfiguracaoCatalogoRepositoryLocal> catalogo_;
    QList<std::shared_ptr<S>> numeros_;
    std::optional<ConfiguracaoCatalogoDto> catalogo_dto_;
};
