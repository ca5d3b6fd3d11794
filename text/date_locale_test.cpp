#include "text/date_locale.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cstdlib>
#include <string>

namespace quimb {
namespace {

// Sets the three variables for one case and puts them back afterwards.
class ForcedLocale {
  public:
    ForcedLocale(const char* all, const char* time, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_TIME", time);
        Set("LANG", lang);
    }
    ~ForcedLocale() {
        for (const auto& [name, value] : saved_)
            value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
    }

  private:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? old : ""});
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::string>> saved_;
};

TEST(DateLocale, ModifierPrecedenceAndTheDataFilesFallback) {
    struct Case {
        const char *all, *time, *lang;
        const char* screen;    // 7 March 2025 as "ddd, d MMM yyyy"
        const char* dataFile;  // the same for the 8-bit files
    };
    const Case cases[] = {
        // Latin chosen with the modifier, with or without a codeset before it.
        {nullptr, nullptr, "sr_RS@latin", "pet, 7 mar 2025", "pet, 7 mar 2025"},
        {nullptr, nullptr, "sr_RS.UTF-8@latin", "pet, 7 mar 2025", "pet, 7 mar 2025"},
        // Cyrillic names cannot be held in Windows-1250: English in the files.
        {nullptr, nullptr, "sr_RS.UTF-8", "пет, 7 мар 2025", "Fri, 7 Mar 2025"},
        {nullptr, nullptr, "sr_ME@cyrillic", "пет, 7 март 2025", "Fri, 7 Mar 2025"},
        {nullptr, nullptr, "el_GR.UTF-8", "Παρ, 7 Μαρ 2025", "Fri, 7 Mar 2025"},
        // Native digits do not fit either.
        {nullptr, nullptr, "ar_EG.UTF-8", "الجمعة, ٧ مارس ٢٠٢٥", "Fri, 7 Mar 2025"},
        // Names the code page holds stay the user's.
        {nullptr, nullptr, "de_DE.UTF-8", "Fr., 7 März 2025", "Fr., 7 März 2025"},
        // LC_ALL over LC_TIME over LANG.
        {nullptr, "sr_RS@latin", "en_US.UTF-8", "pet, 7 mar 2025", "pet, 7 mar 2025"},
        {"de_DE", "sr_RS@latin", "sr_RS", "Fr., 7 März 2025", "Fr., 7 März 2025"},
        {"", "", "sr_RS@latin", "pet, 7 mar 2025", "pet, 7 mar 2025"},
        // Nothing set, or the C locale: English.
        {nullptr, nullptr, nullptr, "Fri, 7 Mar 2025", "Fri, 7 Mar 2025"},
        {nullptr, nullptr, "POSIX", "Fri, 7 Mar 2025", "Fri, 7 Mar 2025"},
    };
    const QDate date(2025, 3, 7);
    const QString pattern = QStringLiteral("ddd, d MMM yyyy");
    for (const Case& c : cases) {
        ForcedLocale forced(c.all, c.time, c.lang);
        const std::string label = std::string(c.all ? c.all : "-") + " " +
                                  (c.time ? c.time : "-") + " " + (c.lang ? c.lang : "-");
        EXPECT_EQ(DateLocale(DateTextUse::Screen).toString(date, pattern).toStdString(), c.screen)
            << label;
        EXPECT_EQ(DateLocale(DateTextUse::DataFile).toString(date, pattern).toStdString(),
                  c.dataFile)
            << label;
    }
}

TEST(DateLocale, AModifierQtHasNoDataForKeepsThePlainLocale) {
    // No Latin Greek in the locale data: Greek it stays, not some other language.
    const QLocale greek = LocaleFromPosixName("el_GR@latin");
    EXPECT_EQ(greek.language(), QLocale::Greek);
    EXPECT_FALSE(DateNamesFitCp1250(greek));
    EXPECT_TRUE(DateNamesFitCp1250(LocaleFromPosixName("cs_CZ.UTF-8")));
}

}  // namespace
}  // namespace quimb
