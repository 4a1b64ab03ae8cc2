#pragma once

#include <QByteArray>
#include <QString>

#include "testing/loopback_http_server.h"

// What the maker's product lookup answers for "v1/produtos/consulta/<UF>/<barcode>", whatever
// the state: a canned answer per barcode below, and {} (nothing known) for any other one.
// OskelApiServer::serveProductLookup serves it behind the token check.
namespace ProdutoConsultaCatalogo {

// The service's token in the tests and the sandbox: 244 Base64 characters, as its tokens are.
QByteArray token();

// Found, each with a unit, a group and tax data.
// "Leite condensado 395g": Base64 `foto` (an 800×600 PNG), unit "un", group "Mercearia",
// subgroup "Doces", CSOSN 102, CST 01, `p_ibs_uf` the number 0.1, checked at
// "2024-05-10 14:03:00" (no zone).
inline constexpr const char* kComFoto = "7891000100103";
// "Refrigerante cola 2L" inside {"data"}: no `foto`, unit "FD", group "Bebidas", subgroup
// "Refrigerantes", CSOSN 500 with 10.5 and 18 as texts, CST 49, cBenef, `p_ibs_uf` the text
// "0.1", checked at "2024-05-10T17:03:00Z" (UTC).
inline constexpr const char* kCsosn500SemFoto = "7891000200200";
// "Banana prata kg": unit "KG" of 3 decimals, group "Hortifruti", no subgroup, CSOSN 102 with
// `p_ibs_uf` "abc" and a null check moment.
inline constexpr const char* kAliquotaIlegivel = "7891000300307";
// "Sabonete 90g": no `icms_fcp_uf` at all.
inline constexpr const char* kSemIcms = "7891000400404";
// Refused by the mapping: CSOSN "101", PIS/COFINS CST "70", `p_red_bc` as a JSON number,
// no `unidade`.
inline constexpr const char* kCsosnDesconhecido = "7891000500501";
inline constexpr const char* kCstDesconhecido = "7891000600608";
inline constexpr const char* kReducaoNumerica = "7891000700705";
inline constexpr const char* kSemUnidade = "7891000900909";
// `descricao` null, the rest as kSemIcms.
inline constexpr const char* kDescricaoNula = "7891000800802";
// {}: nothing known.
inline constexpr const char* kDesconhecido = "7891001000007";
// Out of range, the rest as kSemIcms: a unit of -3 and of 2147483647 decimal places, a
// 7-digit NCM, an ICMS rate "150" and a CBS rate of -1.
inline constexpr const char* kCasasDecimaisNegativas = "7891001100104";
inline constexpr const char* kCasasDecimaisEnormes = "7891001200101";
inline constexpr const char* kNcmCurto = "7891001300108";
inline constexpr const char* kAliquotaAcimaDe100 = "7891001400105";
inline constexpr const char* kAliquotaNegativa = "7891001500102";
// A barcode holding "/", ".." and "?" that reaches the service whole answers
// "Segmento único"; split, it would meet no route.
inline constexpr const char* kComCaracteresDeCaminho = "1234567/../x?y=1";

// Faults: the status in the name; kFecharSemResposta closes before the status line, kCortada
// declares its body and closes half-way through it, kAtrasada answers kComFoto's data as
// "Leite condensado 790g" after kAtrasoMs, kGotejada answers kSemIcms's one byte every
// kGotejoMs, kEnorme a JSON body of 100 MiB.
inline constexpr const char* kStatus204 = "7890000000204";
inline constexpr const char* kStatus401 = "7890000000401";
inline constexpr const char* kStatus403 = "7890000000403";
inline constexpr const char* kStatus404 = "7890000000404";
inline constexpr const char* kStatus426 = "7890000000426";
inline constexpr const char* kStatus500 = "7890000000500";
inline constexpr const char* kFecharSemResposta = "7890000000011";
inline constexpr const char* kCortada = "7890000000022";
inline constexpr const char* kAtrasada = "7890000000033";
inline constexpr int kAtrasoMs = 1500;
inline constexpr const char* kGotejada = "7890000000044";
inline constexpr int kGotejoMs = 20;
inline constexpr const char* kEnorme = "7890000000055";

// The answer for `codigoBarras`, decoded.
LoopbackResponse resposta(const QString& codigoBarras);

// The picture kComFoto carries, as PNG bytes.
const QByteArray& foto();

}  // namespace ProdutoConsultaCatalogo
