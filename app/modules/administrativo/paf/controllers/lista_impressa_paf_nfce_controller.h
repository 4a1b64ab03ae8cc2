#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_s2_mesa_conta_de_cliente_abertas_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_transferencias_entre_mesas_paf_nfce_dto.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/stores/observable_store.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/exceptions/app_exception.h"

// The fiscal menu's lists that are shown and printed (open tables, transfers between tables):
// loaded once per opening, again on "Tentar novamente", printed as loaded.
template <class Registro>
class ListaImpressaPAFNFCeController : public ObservableStore {
public:
    struct Fontes {
        // The usage event's name of the list.
        QString registro;
        std::function<QList<Registro>()> ler;
        // Prints the list, with the company's logo when the receipt settings say so (read at
        // every print).
        std::function<void(const QList<Registro>&)> imprimir;
    };
    explicit ListaImpressaPAFNFCeController(Fontes fontes) : fontes_(std::move(fontes)) {}

    const QList<Registro>& registros() const { return registros_; }
    bool loading() const { return loading_; }
    const std::optional<QString>& error() const { return error_; }
    bool podeImprimir() const { return !loading_ && (!error_ || error_->trimmed().isEmpty()) && !registros_.isEmpty(); }

    // Reads on a worker; a failure keeps the list as it was and shows its text.
    QCoro::Task<> load() {
        QPointer<ObservableStore> self(this);
        set(loading_, true);
        set(error_, std::optional<QString>());
        ColetaDadosUtil::menuFiscalPAFNFCe(fontes_.registro);
        auto lidos = std::make_shared<QList<Registro>>();
        const std::function<QList<Registro>()> ler = fontes_.ler;
        const std::function<void()> trabalho = [ler, lidos] { *lidos = ler(); };
        const std::exception_ptr falha = co_await OffUiThread::outcomeOf(trabalho);
        if (!self) co_return;
        if (falha) {
            try {
                std::rethrow_exception(falha);
            } catch (const AppException& e) {
                error_ = e.text();
            } catch (const std::exception& e) {
                error_ = QString::fromUtf8(e.what());
            }
        } else {
            registros_ = *lidos;
        }
        loading_ = false;
        notify();
    }

    // The work of printing the list as shown, for a worker.
    std::function<void()> imprimir() const {
        const auto imprimir = fontes_.imprimir;
        const QList<Registro> registros = registros_;
        return [imprimir, registros] { imprimir(registros); };
    }

private:
    Fontes fontes_;
    QList<Registro> registros_;
    bool loading_ = true;
    std::optional<QString> error_;
};

using MesasAbertasPAFNFCeController = ListaImpressaPAFNFCeController<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto>;
using TransferenciaEntreMesasPAFNFCeController = ListaImpressaPAFNFCeController<RegistroTransferenciasEntreMesasPAFNFCeDto>;
