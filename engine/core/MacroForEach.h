// TARN_FOR_EACH(M, ctx, a, b, c) expands to M(ctx, a), M(ctx, b), M(ctx, c) for up to 64 items.
#pragma once

// Builds a comma-separated list during preprocessing by applying one macro to each item of an
// argument list. A macro cannot call itself, so a fixed ladder of helpers does the work:
// TARN_FOR_EACH picks the helper whose number equals the item count, and each helper handles one
// item and hands the rest to the one below. TARN_METHODS uses this to turn method names into
// member pointers. TARN_EXPAND_ gives back its argument unchanged but forces another scan, which
// preprocessors that pass __VA_ARGS__ on as one single argument need in order to split it again.
#define TARN_EXPAND_(x) x
// Bottom of the ladder: one item is left, so nothing follows it and the finished list has no
// trailing comma. M travels down as a bare name and becomes a macro call once parentheses follow
// it.
#define TARN_FE_1(M, c, x) M(c, x)
// Each step from here up emits M(c, x) for the first item, then a comma, then the expansion of the
// remaining items, so the input order is kept and c reaches each call unchanged. With M =
// TARN_METHOD_PTR_, c = Fade and the items FadeOut, FadeIn, this step gives &Fade::FadeOut and
// TARN_FE_1 adds &Fade::FadeIn. The commas make the result fit the argument list of a call, not a
// run of statements.
#define TARN_FE_2(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_1(M, c, __VA_ARGS__))
#define TARN_FE_3(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_2(M, c, __VA_ARGS__))
#define TARN_FE_4(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_3(M, c, __VA_ARGS__))
#define TARN_FE_5(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_4(M, c, __VA_ARGS__))
#define TARN_FE_6(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_5(M, c, __VA_ARGS__))
#define TARN_FE_7(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_6(M, c, __VA_ARGS__))
#define TARN_FE_8(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_7(M, c, __VA_ARGS__))
#define TARN_FE_9(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_8(M, c, __VA_ARGS__))
#define TARN_FE_10(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_9(M, c, __VA_ARGS__))
#define TARN_FE_11(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_10(M, c, __VA_ARGS__))
#define TARN_FE_12(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_11(M, c, __VA_ARGS__))
#define TARN_FE_13(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_12(M, c, __VA_ARGS__))
#define TARN_FE_14(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_13(M, c, __VA_ARGS__))
#define TARN_FE_15(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_14(M, c, __VA_ARGS__))
#define TARN_FE_16(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_15(M, c, __VA_ARGS__))
#define TARN_FE_17(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_16(M, c, __VA_ARGS__))
#define TARN_FE_18(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_17(M, c, __VA_ARGS__))
#define TARN_FE_19(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_18(M, c, __VA_ARGS__))
#define TARN_FE_20(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_19(M, c, __VA_ARGS__))
#define TARN_FE_21(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_20(M, c, __VA_ARGS__))
#define TARN_FE_22(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_21(M, c, __VA_ARGS__))
#define TARN_FE_23(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_22(M, c, __VA_ARGS__))
#define TARN_FE_24(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_23(M, c, __VA_ARGS__))
#define TARN_FE_25(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_24(M, c, __VA_ARGS__))
#define TARN_FE_26(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_25(M, c, __VA_ARGS__))
#define TARN_FE_27(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_26(M, c, __VA_ARGS__))
#define TARN_FE_28(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_27(M, c, __VA_ARGS__))
#define TARN_FE_29(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_28(M, c, __VA_ARGS__))
#define TARN_FE_30(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_29(M, c, __VA_ARGS__))
#define TARN_FE_31(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_30(M, c, __VA_ARGS__))
#define TARN_FE_32(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_31(M, c, __VA_ARGS__))
#define TARN_FE_33(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_32(M, c, __VA_ARGS__))
#define TARN_FE_34(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_33(M, c, __VA_ARGS__))
#define TARN_FE_35(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_34(M, c, __VA_ARGS__))
#define TARN_FE_36(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_35(M, c, __VA_ARGS__))
#define TARN_FE_37(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_36(M, c, __VA_ARGS__))
#define TARN_FE_38(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_37(M, c, __VA_ARGS__))
#define TARN_FE_39(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_38(M, c, __VA_ARGS__))
#define TARN_FE_40(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_39(M, c, __VA_ARGS__))
#define TARN_FE_41(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_40(M, c, __VA_ARGS__))
#define TARN_FE_42(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_41(M, c, __VA_ARGS__))
#define TARN_FE_43(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_42(M, c, __VA_ARGS__))
#define TARN_FE_44(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_43(M, c, __VA_ARGS__))
#define TARN_FE_45(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_44(M, c, __VA_ARGS__))
#define TARN_FE_46(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_45(M, c, __VA_ARGS__))
#define TARN_FE_47(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_46(M, c, __VA_ARGS__))
#define TARN_FE_48(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_47(M, c, __VA_ARGS__))
#define TARN_FE_49(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_48(M, c, __VA_ARGS__))
#define TARN_FE_50(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_49(M, c, __VA_ARGS__))
#define TARN_FE_51(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_50(M, c, __VA_ARGS__))
#define TARN_FE_52(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_51(M, c, __VA_ARGS__))
#define TARN_FE_53(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_52(M, c, __VA_ARGS__))
#define TARN_FE_54(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_53(M, c, __VA_ARGS__))
#define TARN_FE_55(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_54(M, c, __VA_ARGS__))
#define TARN_FE_56(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_55(M, c, __VA_ARGS__))
#define TARN_FE_57(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_56(M, c, __VA_ARGS__))
#define TARN_FE_58(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_57(M, c, __VA_ARGS__))
#define TARN_FE_59(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_58(M, c, __VA_ARGS__))
#define TARN_FE_60(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_59(M, c, __VA_ARGS__))
#define TARN_FE_61(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_60(M, c, __VA_ARGS__))
#define TARN_FE_62(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_61(M, c, __VA_ARGS__))
#define TARN_FE_63(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_62(M, c, __VA_ARGS__))
// The top step sets the limit. A longer list needs three matching changes: a new step after this
// one, one more placeholder before NAME, and the new step's name at the front of the names in
// TARN_FOR_EACH.
#define TARN_FE_64(M, c, x, ...) M(c, x), TARN_EXPAND_(TARN_FE_63(M, c, __VA_ARGS__))
// Yields its 65th argument: 64 placeholders swallow what comes first, NAME is the result and the
// rest is dropped. The items stand in front of the helper names, so each extra item pushes the
// names one place to the right and a lower-placed one no longer lands on NAME. An item with a
// comma outside parentheses, such as a template argument list, counts as two.
#define TARN_FE_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                      _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36,  \
                      _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53,  \
                      _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, NAME, ...)                     \
    NAME
// The helper names must stay in falling order, or the number picked no longer equals the item
// count. For three items, these and TARN_FE_64 down to TARN_FE_4 (61 names) fill the 64
// placeholders, so NAME is TARN_FE_3, which is then called with the same items. An empty list
// still counts as one empty argument, so M is applied once to an empty item. With 65 items NAME
// would be the last item itself. M cannot use TARN_FOR_EACH in turn, since a macro name met during
// its own expansion is left as it is.
#define TARN_FOR_EACH(M, c, ...)                                                                         \
    TARN_EXPAND_(TARN_FE_PICK_(                                                                          \
        __VA_ARGS__, TARN_FE_64, TARN_FE_63, TARN_FE_62, TARN_FE_61, TARN_FE_60, TARN_FE_59, TARN_FE_58, \
        TARN_FE_57, TARN_FE_56, TARN_FE_55, TARN_FE_54, TARN_FE_53, TARN_FE_52, TARN_FE_51, TARN_FE_50,  \
        TARN_FE_49, TARN_FE_48, TARN_FE_47, TARN_FE_46, TARN_FE_45, TARN_FE_44, TARN_FE_43, TARN_FE_42,  \
        TARN_FE_41, TARN_FE_40, TARN_FE_39, TARN_FE_38, TARN_FE_37, TARN_FE_36, TARN_FE_35, TARN_FE_34,  \
        TARN_FE_33, TARN_FE_32, TARN_FE_31, TARN_FE_30, TARN_FE_29, TARN_FE_28, TARN_FE_27, TARN_FE_26,  \
        TARN_FE_25, TARN_FE_24, TARN_FE_23, TARN_FE_22, TARN_FE_21, TARN_FE_20, TARN_FE_19, TARN_FE_18,  \
        TARN_FE_17, TARN_FE_16, TARN_FE_15, TARN_FE_14, TARN_FE_13, TARN_FE_12, TARN_FE_11, TARN_FE_10,  \
        TARN_FE_9, TARN_FE_8, TARN_FE_7, TARN_FE_6, TARN_FE_5, TARN_FE_4, TARN_FE_3, TARN_FE_2,          \
        TARN_FE_1)(M, c, __VA_ARGS__))
