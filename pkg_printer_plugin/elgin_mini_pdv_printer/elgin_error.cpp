/*
 * Turns the integer codes of the Elgin printer library into an error with a code, a type name and
 * a readable message. A constant table maps each known code to its name and, for some, a text. The
 * lookup fills the gaps in two stages: a known code without a text uses its name as the message,
 * and an unknown code gets a generic type and a message that quotes the number. Callers therefore
 * get a non-empty type and message for whatever integer they pass.
 */
#include "pkg_printer_plugin/elgin_mini_pdv_printer/elgin_error.h"

#include <QHash>

namespace elgin_error_impl {

// One table row. Both pointers refer to string literals, which last for the whole program, so rows
// can be copied freely.
struct Linha {
    const char* type;
    // Must be tested before decoding, since a null here selects the fallback to the type name.
    const char* message;  // null: the library gives no text of its own
};

// The table is built once, on the first call, and handed out as a const reference, so later calls
// only read it.
const QHash<int, Linha>& tabela() {
    // Codes are the keys and must be unique, but types need not be: -4, -5, -6 and -21 share
    // DISPOSITIVO_NAO_ENCONTRADO and differ only in their message. Code that must tell those cases
    // apart has to compare the number, not the type. The numbering has gaps, such as -20, which
    // fall to the unknown error.
    static const QHash<int, Linha> linhas{
        {-2, {"TIPO_INVALIDO", "Tipo informado não corresponde a USB, RS232 ou TCP/IP."}},
        {-3, {"MODELO_INVALIDO", "Modelo de impressora informado é invalido ou não é suportado nessa versão."}},
        {-4, {"DISPOSITIVO_NAO_ENCONTRADO", "Porta de comunicação está fechada."}},
        {-5, {"DISPOSITIVO_NAO_ENCONTRADO", " Impressora não é uma impressora ELGIN."}},
        {-6, {"DISPOSITIVO_NAO_ENCONTRADO", "Conexão já está em aberto."}},
        {-11, {"BAUDRATE_INVALIDO", nullptr}},
        {-12, {"DISPOSITIVO_NAO_EXISTE", nullptr}},
        {-13, {"PERMISSAO_NEGADA", nullptr}},
        {-14, {"ERRO_SERIAL_DESCONHECIDO", nullptr}},
        {-15, {"DISPOSITIVO_JA_ESTA_ABERTO", nullptr}},
        {-16, {"RECURSO_INDISPONIVEL", nullptr}},
        {-17, {"OPERACAO_NAO_SUPORTADA", nullptr}},
        {-18, {"SERIAL_TIMEOUT", nullptr}},
        {-19, {"DISPOSITIVO_REMOVIDO_INESPERADAMENTE", nullptr}},
        {-21, {"DISPOSITIVO_NAO_ENCONTRADO", "O dispositivo não foi encontrado."}},
        {-22, {"ERRO_DE_ABERTURA_PORTA_USB", "Erro ao tentar abrir a porta de comunicação."}},
        {-23, {"ERRO_CLAIM_UL", nullptr}},
        {-31, {"PORTA_TCP_INVALIDA", nullptr}},
        {-41, {"POSICAO_INVALIDA", nullptr}},
        {-42, {"STILO_INVALIDO", nullptr}},
        {-43, {"TAMANHO_INVALIDO", nullptr}},
        {-44, {"ERRO_ESCRITA", "Erro na tentativa de escrita na porta de comunicação."}},
        {-51, {"TAMANHO_QR_INVALIDO", nullptr}},
        {-52, {"NIVEL_DE_CORRECAO_INVALIDO", nullptr}},
        {-53, {"DADOS_QR_INVALIDOS", nullptr}},
        {-61, {"CB_ALTURA_INVALIDA", nullptr}},
        {-62, {"CB_LARGURA_INVALIDA", nullptr}},
        {-63, {"CB_HRI_INVALIDO", nullptr}},
        {-64, {"CB_TIPO_INVALIDO", nullptr}},
        {-65, {"CB_DADOS_INVALIDOS", nullptr}},
        {-66, {"CB_AREA_DE_IMPRESSAO_EXCEDIDA", nullptr}},
        {-71, {"ERRO_XSD", nullptr}},
        {-72, {"XSD_NAO_ENCONTRADO", nullptr}},
        {-81, {"NENHUM_DADO_RETORNADO", nullptr}},
        {-91, {"ASSINATURA_QRCODE_INVALIDA", nullptr}},
        {-92, {"DADOS_XML_VAZIO", nullptr}},
        {-93, {"DADOS_XML_INVALIDO", nullptr}},
        {-94, {"ARQUIVO_XML_NAO_PODE_SER_ABERTO", nullptr}},
        {-95, {"ARQUIVO_XML_NAO_CONTEM_DADOS", nullptr}},
        {-101, {"VERSAO_XMLNFCE_NAO_SUPORTADA", nullptr}},
        {-102, {"VERSAO_XMLNFCE_INDEFINIDA", nullptr}},
        {-103, {"TIPO_EMISSAO_INDEFINIDA", nullptr}},
        {-121, {"PINO_INVALIDO", "Idicação de pino inválida."}},
        {-122, {"TEMPO_INVALIDO", "Tempo de acionamento inválido"}},
        {-126, {"STATUS_NAO_SUPORTADO", nullptr}},
        {-127, {"PARAMETRO_TIPO_STATUS_INVALIDO", nullptr}},
        {-131, {"KEY_INVALIDO", nullptr}},
        {-132, {"SCALA_INVALIDA", nullptr}},
        {-171, {"RECONEXOES_ESGOTADAS", "Instância da classe atingiu valor limite de reconexões do tipo."}},
        {-172, {"CONEXAO_ATIVA_OUTRO", "Outro tipo de dispositivo está usando a conexão."}},
        {-173, {"ERRO_ABERTURA_PORTA", "Erro na abertura da porta."}},
        {-174, {"ERRO_FECHAMENTO_PORTA", "Erro no fechamento da porta."}},
        {-175, {"ERRO_ESCRITA_PORTA", "Erro de escrita na porta."}},
        {-176, {"ERRO_NENHUM_BYTE_ENVIADO", "Nenhum byte foi enviado à impressora."}},
        {-177, {"ERRO_LEITURA_PORTA", "Erro de leitura na porta."}},
        {-391, {"MAC_ADDRESS_INVALIDO", nullptr}},
        {-392, {"DISPOSITIVO_NAO_SUPORTA_BT", nullptr}},
        {-393, {"BLUETOOTH_DESATIVADO", nullptr}},
        {-394, {"DISPOSITIVO_NAO_PAREADO", nullptr}},
        {-395, {"ERRO_CONEXAO_BLUETOOTH", nullptr}},
        {-401, {"ERRO_FUNCAO_NAO_SUPORTADA", "Dispositivo não suporta a função chamada."}},
        {-402, {"ERRO_ID_INVALIDO", nullptr}},
        {-403, {"ERRO_SERVICO_NAO_INICIADO", "A função foi chamada sem o serviço estar iniciado."}},
        {-404, {"ERRO_ABERTURA_NAO_AUTORIZADA", nullptr}},
        {-405, {"ERRO_FECHAMENTO_NAO_AUTORIZADO", nullptr}},
        {-406, {"ERRO_FUNCAO_NAO_CHAMADA_PELO_SERVICO", nullptr}},
        {-407, {"ERRO_FUNCAO_NAO_DISPONIVEL_VIA_SERVICO", nullptr}},
    };
    return linhas;
}

}  // namespace elgin_error_impl

// Does not judge success: zero and positive values have no row either, so 0 comes back as
// ERRO_DESCONHECIDO with "(0)" in its message. Code that treats some return value as success has
// to test for it before asking for an error.
ElginError ElginError::fromCode(int code) {
    const auto& tabela = elgin_error_impl::tabela();
    // constFind leaves the shared table untouched when the code is absent, and the iterator stays
    // valid because the table does not change after it is built.
    const auto found = tabela.constFind(code);
    // This check has to come before the row is read, as the end iterator points to no row.
    if (found == tabela.constEnd())
        return {code, QStringLiteral("ERRO_DESCONHECIDO"), QStringLiteral("Erro desconhecido ou não capturado (%1)").arg(code)};
    // Decoded first because the message below may reuse it. For -11 both become
    // "BAUDRATE_INVALIDO"; for -44 the type is "ERRO_ESCRITA" and the message is the table's own
    // sentence.
    const QString type = QString::fromUtf8(found->type);
    // A row the library gives no text for is named by its name.
    const QString message = found->message ? QString::fromUtf8(found->message) : type;
    // The original number is kept beside the texts, so it can still be logged or compared.
    return {code, type, message};
}
