/*
 * The builder is chosen once, at construction, from the printer settings, and the same builder and
 * settings later go to the print service. Derived documents write into it through comprovante()
 * and end their build with imprimir.
 */
#include "app/modules/comprovante/documentos/comprovante_documento.h"

#include "app/modules/comprovante/services/impressao_comprovante_service.h"
#include "pkg_comprovante_impresso/comprovante.h"
#include "pkg_comprovante_impresso/comprovante_imagem.h"

// fonteAumentada_ reads the member impressora_, since the parameter has been moved from by then,
// so the class must keep declaring impressora_ before it.
ComprovanteDocumento::ComprovanteDocumento(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora,
                                           bool logoHabilitada)
    : dadosEmpresa_(std::move(dadosEmpresa)),
      impressora_(std::move(impressora)),
      fonteAumentada_(impressora_.aumentarFonteImpressao.value_or(false)),
      logoHabilitada_(logoHabilitada) {
    const ImpressoraConfig config(int(impressora_.configuracao.value_or(EnumPrinterMode::desabilitado)));
    const int colunas = impressora_.numeroColunas.value_or(48);
    // With no mode set, both comparisons are false and the printer-command builder is used.
    const auto modo = impressora_.configuracao;
    if (modo == EnumPrinterMode::pos || modo == EnumPrinterMode::gertec)
        comprovante_ = std::make_unique<ComprovanteImagem>(colunas, config);
    else
        comprovante_ = std::make_unique<Comprovante>(colunas, config);
}

void ComprovanteDocumento::imprimir() { ImpressaoComprovanteService(*comprovante_, impressora_).imprimir(); }
