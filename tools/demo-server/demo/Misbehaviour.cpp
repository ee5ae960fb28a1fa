/*
 * Applies one chosen misbehaviour at three points: to the answer of a remoting method, to a page,
 * and to the delivery of either. Each function handles the kinds that belong to its point and
 * passes its input on unchanged for the others, so the functions can be applied one after another.
 */
#include "demo/Misbehaviour.h"

#include "platform/remoting/AmfValue.h"

using namespace Qt::StringLiterals;

namespace demo {
namespace {

QVariant withUnfitRecord(const QVariant &result)
{
    const auto unfit =
        QVariant::fromValue(platform::amf::Object{u"vo.OnbekendVO"_s, {u"onbekend_id"_s}, {1}});
    if (result.typeId() != QMetaType::QVariantList)
        return unfit;

    QVariantList records = result.toList();
    // An empty list grows to one element, so that there is always one to replace. Four or five
    // records both lose the one at index 2.
    records.resize(std::max<qsizetype>(records.size(), 1));
    records[records.size() / 2] = unfit;
    return records;
}

} // namespace

bool runsHandler(Misbehaviour how)
{
    using enum Misbehaviour;
    return how != Fault && how != HttpError && how != FailureText && how != Drop;
}

platform::RemotingAnswer spoilAnswer(Misbehaviour how, const platform::RemotingAnswer &answer)
{
    if (how == Misbehaviour::Fault)
        return platform::RemotingFault{u"Server.Demo"_s, faultText, u"Demoserver"_s};
    if (how == Misbehaviour::FailureText)
        return QVariant(failureText);
    // An answer that is already a fault stays as it is, since std::get would throw on it.
    if (how == Misbehaviour::UnfitRecord && std::holds_alternative<QVariant>(answer))
        return withUnfitRecord(std::get<QVariant>(answer));
    return answer;
}

Page spoilPage(Misbehaviour how, const Page &page)
{
    if (how == Misbehaviour::Fault)
        return {"text/plain", faultText.toUtf8(), 503};
    if (how == Misbehaviour::FailureText)
        return {"text/plain", failureText.toUtf8()};
    return page;
}

HttpListener::Reply spoilDelivery(Misbehaviour how, const Page &page)
{
    switch (how) {
    case Misbehaviour::HttpError:
        return {{"text/plain", "Internal Server Error", 500}};
    case Misbehaviour::Garbage:
        return {{page.contentType, "\xff\x01<b>Warning</i>: {[ \x9c\xfe &"}};
    case Misbehaviour::CutOff:
        return {page, HttpListener::Delivery::FirstHalf};
    case Misbehaviour::Drop:
        return {page, HttpListener::Delivery::Nothing};
    default:
        return {page};
    }
}

} // namespace demo
