#pragma once

#include <QCoroTask>
#include <QPoint>
#include <memory>

#include "app/modules/pdv/components/sangria_suprimento/sangria_suprimento_type.h"

class AppController;
class ComprovantesCaixaService;
class PdvController;
class QWidget;

// The cash operations of the counter's side menu ("Sangria", "Suprimento", "Buscar
// sangrias/suprimentos", "Totais em caixa"); each checks the register itself before it opens its
// screen.
class PdvMenuCaixa {
public:
    struct Partes {
        PdvController* controller = nullptr;
        AppController* app = nullptr;
        std::shared_ptr<ComprovantesCaixaService> comprovantes;
    };

    // The withdrawal or deposit dialog over the cash in this device's open register; a closed
    // register is refused before the dialog.
    static QCoro::Task<> sangriaSuprimento(QWidget* context, SangriaSuprimentoType tipo, Partes partes);
    // This device's writable totals page; the counter reads its register again afterwards.
    static QCoro::Task<> totaisEmCaixa(PdvController* controller);
    static QCoro::Task<> buscarSangriasSuprimentos();
};
