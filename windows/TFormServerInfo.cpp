/*
 * Builds a modal passport form that edits a PersonalData's nick, country, city and sex and hands
 * the edited copy back. Four caption rows share one layout lambda; the country row holds a
 * continent box and a country box, and the country box is refilled on each continent change. Data
 * reads the widgets back into a PersonalData, Valid checks its nick and city, and Check keeps OK
 * enabled only while Valid holds. Edit runs the window and returns nothing unless it was accepted
 * with valid data.
 */
#include "TFormServerInfo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "AccountFieldCheck.h"
#include "CountryBox.h"
#include "DialogOk.h"
#include "WordText.h"
#include "storage/Countries.h"

namespace corvane::windows {

using words::W;

namespace {

constexpr int kWidth = 420;
constexpr int kRowHeight = 34;
// The body height given to the placement is kRows * kRowHeight = 4 * 34 = 136.
constexpr int kRows = 4;
constexpr int kButtonHeight = 40;
constexpr int kCaptionWidth = 110;
} // namespace

TFormServerInfo::TFormServerInfo(const PersonalData& data, const DialogLook& look, QWidget* parent)
    : DesignedDialog(look, DialogPictureNames(QStringLiteral("Passport"), QStringLiteral("GFormPass"), kBodyHeaderWidth), (kWidth - kBodyHeaderWidth) / 2, parent)
    , placement_(BodyPlacementFor(frame().shown(), kWidth, kRows * kRowHeight, kButtonHeight))
    , language_(look.language)
{
    const BodyPlacement& at = placement_;
    setWindowTitle(WordText(W::Passport, look.language));
    Wear(look, {at.clientWidth, at.clientHeight}, at.iconAt, WordText(W::Passport, look.language));
    const QPalette text = frame().TextPalette(palette());
    const QFont font = StyleFont(look.serif, 14, look.serifPercent, false);
    const int fieldLeft = 16 + kCaptionWidth;
    const int fieldWidth = kWidth - fieldLeft - 16;
    // Row i starts at bodyTop + i * 34; the caption spans 16 to 122 and the field 126 to 404, both
    // 28 high.
    const auto row = [&](int i, W caption, QWidget* field) {
        auto* label = new QLabel(WordText(caption, look.language), this);
        label->setFont(font);
        label->setPalette(text);
        label->setGeometry(16, at.bodyTop + i * kRowHeight, kCaptionWidth - 4, kRowHeight - 6);
        field->setFont(font);
        field->setGeometry(fieldLeft, at.bodyTop + i * kRowHeight, fieldWidth, kRowHeight - 6);
    };

    nick_ = new QLineEdit(QString::fromStdString(data.nick), this);
    nick_->setObjectName(QStringLiteral("Edit1"));
    nick_->setMaxLength(LongestAccountField(AccountField::Nick));
    row(0, W::NickPassport, nick_);
    // The continent and its country side by side on the country's row.
    auto* country = new QWidget(this);
    row(1, W::CountryPassport, country);
    // The continent takes two fifths: 278 * 2 / 5 = 111, so it spans 0 to 107 and the country box
    // 111 to 278.
    const int continentWidth = fieldWidth * 2 / 5;
    continent_ = new QComboBox(country);
    continent_->setFont(font);
    FillContinents(*continent_, look.language);
    continent_->setGeometry(0, 0, continentWidth - 4, kRowHeight - 6);
    country_ = new QComboBox(country);
    country_->setObjectName(QStringLiteral("ComboBox2"));
    country_->setFont(font);
    country_->setGeometry(continentWidth, 0, fieldWidth - continentWidth, kRowHeight - 6);
    city_ = new QLineEdit(QString::fromStdString(data.city), this);
    city_->setObjectName(QStringLiteral("Edit2"));
    city_->setMaxLength(LongestAccountField(AccountField::City));
    row(2, W::CityPassport, city_);
    auto* sex = new QWidget(this);
    row(3, W::SexPassport, sex);
    man_ = new QRadioButton(WordText(W::Male, look.language), sex);
    woman_ = new QRadioButton(WordText(W::Female, look.language), sex);
    for (QRadioButton* b : {man_, woman_}) {
        b->setFont(font);
        b->setPalette(text);
    }
    man_->setGeometry(0, 0, fieldWidth / 2, kRowHeight - 6);
    woman_->setGeometry(fieldWidth / 2, 0, fieldWidth / 2, kRowHeight - 6);
    (data.sex == "W" ? woman_ : man_)->setChecked(true);

    const storage::CountryCode code
        = storage::Countries::Parse(data.country).value_or(*storage::Countries::Parse(storage::Countries::kDefaultCode));
    // Continents count from 1 in a CountryCode and combo indices from 0, hence the minus one here
    // and the plus one in Data.
    continent_->setCurrentIndex(static_cast<int>(code.continent) - 1);
    // The saved country number is applied only here; a later continent change selects that
    // continent's first country.
    FillCountries(continent_->currentIndex(), code.number);
    connect(continent_, &QComboBox::currentIndexChanged, this, [this](int index) { FillCountries(index, 0); });

    auto* ok = MakeOkButton(this, look, 18, at.design);
    ok->setGeometry((kWidth - 140) / 2, at.buttonTop, 140, kButtonHeight);
    ok_ = ok;
    connect(nick_, &QLineEdit::textChanged, this, &TFormServerInfo::Check);
    connect(city_, &QLineEdit::textChanged, this, &TFormServerInfo::Check);
    // The first call sets OK's state for the data the window opened with, before any typing.
    Check();
}

void TFormServerInfo::FillCountries(int continent, int number)
{
    windows::FillCountries(*country_, static_cast<storage::Continent>(continent + 1), language_, false);
    // A number past the end of the refilled list falls back to the first entry.
    country_->setCurrentIndex(number < country_->count() ? number : 0);
}

PersonalData TFormServerInfo::Data() const
{
    PersonalData data;
    data.nick = nick_->text().toStdString();
    data.city = city_->text().toStdString();
    data.country = storage::Countries::Code(
        {static_cast<storage::Continent>(continent_->currentIndex() + 1), std::max(0, country_->currentIndex())});
    data.sex = woman_->isChecked() ? "W" : "M";
    return data;
}

bool TFormServerInfo::Valid() const
{
    const PersonalData data = Data();
    return ValidPersonalNick(data.nick) && ValidPersonalCity(data.city);
}

void TFormServerInfo::Check()
{
    ok_->setEnabled(Valid());
}

std::optional<PersonalData> TFormServerInfo::Edit(QWidget* parent, const PersonalData& data, const DialogLook& look)
{
    TFormServerInfo window(data, look, parent);
    // Valid is checked again after exec, so an accepted window holding invalid data still yields
    // nothing.
    if (window.exec() != QDialog::Accepted || !window.Valid()) return std::nullopt;
    return window.Data();
}

} // namespace corvane::windows
