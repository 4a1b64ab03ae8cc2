/*
 * Prints the voucher of a cash movement whose direction is carried by the sign of a single value.
 * titulo turns the sign into the heading and valorDisplay drops it from the amount, so both must
 * read the same valor_ for the voucher to make sense.
 */
#include "app/modules/comprovante/documentos/comprovante_sangria_suprimento.h"

#include <cmath>

#include "app/modules/comprovante/blocos/comprovante_cabecalho_bloco.h"
#include "app/modules/comprovante/blocos/comprovante_rodape_bloco.h"
#include "pkg_utils/extensions/double_extension.h"

ComprovanteSangriaSuprimento::ComprovanteSangriaSuprimento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                                           bool logoHabilitada, double valor,
                                                           std::optional<QString> observacao)
    : ComprovanteDocumento(std::move(dadosEmpresa), std::move(impressora), logoHabilitada),
      valor_(valor),
      observacao_(std::move(observacao)) {}

// Zero falls on the deposit side: -50 gives "Sangria", while 0 and 50 give "Suprimento".
QString ComprovanteSangriaSuprimento::titulo(double valor) {
    return valor < 0 ? QStringLiteral("Sangria") : QStringLiteral("Suprimento");
}

// A withdrawal of -50 is shown as 50, since the title already tells its direction.
QString ComprovanteSangriaSuprimento::valorDisplay() const { return DoubleExtension::money(std::fabs(valor_)); }

void ComprovanteSangriaSuprimento::build() {
    IComprovante& c = comprovante();
    ComprovanteCabecalhoBloco(c, dadosEmpresa(), logoHabilitada()).build();
    c.hr(QStringLiteral("="));
    c.text(titulo(valor_).toUpper(), {.alignment = ComprovanteAlignment::center});
    c.hr();
    c.textLeftAndRight(QStringLiteral("Dinheiro"), valorDisplay());
    // This tests for presence and not for content: an observation that is present but empty still
    // prints its rule and label.
    if (observacao_) {
        c.hr();
        c.text(QStringLiteral("Observação: ") + *observacao_);
    }
    ComprovanteRodapeBloco(c, false, QString(), fonteAumentada(), true).build();
    imprimir();
}
