/*
 * Makes one small call or more into each of ICU, libzip, expat and freexl, so that a library that
 * fails to link, lacks its data or has another version shows up as a failed test.
 */
#include <expat.h>
#include <freexl.h>
#include <gtest/gtest.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <zip.h>

#include <memory>
#include <string>

TEST(WindowsLibraries, icu_collates_chinese_with_its_data) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale("zh"), status));
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    // Pinyin order (a before b) needs the collation data in icudt, not just the code.
    EXPECT_EQ(collator->compare(icu::UnicodeString::fromUTF8("阿"), icu::UnicodeString::fromUTF8("不")), UCOL_LESS);
}

TEST(WindowsLibraries, libzip_reports_a_missing_file) {
    int error = 0;
    // Without ZIP_CREATE a missing archive is an error, not a new empty one.
    zip_t* archive = zip_open("no_such_file.zip", ZIP_RDONLY, &error);
    EXPECT_EQ(archive, nullptr);
    EXPECT_EQ(error, ZIP_ER_NOENT);
}

TEST(WindowsLibraries, expat_parses_utf8) {
    XML_Parser parser = XML_ParserCreate("UTF-8");
    std::string text;
    XML_SetUserData(parser, &text);
    // Expat may hand over one run of text in several pieces, none of them null-terminated, so the
    // handler appends by length.
    XML_SetCharacterDataHandler(
        parser, [](void* data, const XML_Char* s, int len) { static_cast<std::string*>(data)->append(s, len); });
    const std::string xml = "<a>你好</a>";
    // The final 1 marks this as the last piece of input, which makes expat report an unfinished
    // document.
    EXPECT_EQ(XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1), XML_STATUS_OK);
    XML_ParserFree(parser);
    EXPECT_EQ(text, "你好");
}

TEST(WindowsLibraries, freexl_rejects_a_missing_file) {
    const void* handle = nullptr;
    EXPECT_NE(freexl_open("no_such_file.xls", &handle), FREEXL_OK);
    EXPECT_STREQ(freexl_version(), "1.0.6");
}
